/*
 * Asks a barcode reader on a local port what it sees in an image and turns the answer into Reading
 * records. Scan builds on Read, Read on ReadAll, and ReadAll hands a PGM file to ReadAllInFile,
 * which frames the request and parses the answer line by line. The requests share one connection,
 * so Ask must take in a whole answer before the next request goes out.
 */
#include "support/reader.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace glyphor::test {
namespace {

auto Connect() {
#ifdef _WIN32
    WSADATA winsock;
    WSAStartup(MAKEWORD(2, 2), &winsock);
#endif
    const char* port = std::getenv("READER_PORT");
    if (port == nullptr) throw std::runtime_error("start this test through tests/support/reader/serve.mjs");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::atoi(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("the barcode reader does not answer");
    }
    return connection;
}

std::string Ask(std::string_view request) {
    // Connected on the first call and kept for later ones; if Connect throws, the next call tries
    // again.
    static const auto connection = Connect();
    while (!request.empty()) {
        // send may accept just a part of the request, so the rest goes round again.
        const auto sent = send(connection, request.data(), request.size(), 0);
        if (sent <= 0) throw std::runtime_error("the barcode reader has gone");
        request.remove_prefix(sent);
    }
    std::string answer;
    // An empty line ends the answer. With no readings the answer is a lone newline, which the test
    // for two newlines would miss.
    while (answer != "\n" && !answer.ends_with("\n\n")) {
        std::array<char, 4096> buffer;
        const auto received = recv(connection, buffer.data(), buffer.size(), 0);
        if (received <= 0) throw std::runtime_error("the barcode reader has gone");
        answer.append(buffer.data(), received);
    }
    return answer;
}

// Fields are hex, two digits to a byte, so a comma or newline within the data cannot be taken for
// a separator.
Reading Parse(const std::string& line) {
    std::istringstream fields(line);
    const auto text = [&] {
        std::string hex, field;
        std::getline(fields, hex, ',');
        for (size_t i = 0; i < hex.size(); i += 2) field += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        return field;
    };
    const auto number = [&] { return std::stoi(text()); };
    // Braces evaluate from left to right, so the calls take the fields in the order of Reading's
    // members.
    return {text(), text(),   text(),   text(),   text(),        text(),
            text(), number(), number(), number(), number() != 0, number() != 0};
}

}  // namespace

std::vector<Reading> ReadAllInFile(std::string_view fileBytes, std::string_view formats) {
    std::string request = std::string(formats) + ' ' + std::to_string(fileBytes.size()) + '\n';
    std::istringstream answer(Ask(request.append(fileBytes)));
    std::vector<Reading> readings;
    for (std::string line; std::getline(answer, line) && !line.empty();) readings.push_back(Parse(line));
    return readings;
}

std::vector<Reading> ReadAll(const Image& image, std::string_view formats) {
    if (image.pixels.empty()) return {};
    std::string pgm = "P5\n" + std::to_string(image.width) + ' ' + std::to_string(image.height) + "\n255\n";
    pgm.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
    return ReadAllInFile(pgm, formats);
}

Reading Read(const Image& image, std::string_view formats) {
    const std::vector<Reading> readings = ReadAll(image, formats);
    const auto withAddOn = std::ranges::find(readings, "]E3", &Reading::identifier);
    if (withAddOn != readings.end()) return *withAddOn;
    return readings.empty() ? Reading{} : readings.front();
}

std::string Scan(const Image& image, std::string_view formats) {
    const Reading reading = Read(image, formats);
    return reading.corrected ? "(after error correction) " + reading.bytes : reading.bytes;
}

}  // namespace glyphor::test
