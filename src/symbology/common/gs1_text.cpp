/*
 * Turns GS1 element strings into readable text with application identifiers in parentheses.
 * AppendGs1Text walks the input and resolves the "@" escapes, while a Gs1TextBuilder follows the
 * columns of the matched table entry, first the identifier and then its fields. It counts down the
 * characters that the column can still take. When the last column is full, or "@1" ends it early,
 * the next character is taken as the start of a new identifier.
 */
#include "symbology/common/gs1_text.h"

#include <cstdlib>

#include "symbology/common/bytes.h"

namespace glyphor {
namespace {

// Sorted as text, but a key follows the longer keys that begin with it. Some lengths differ from today's GS1
// rules; they stay, because labels in use depend on where the parentheses fall.
constexpr AiTableEntry kAiTable[] = {
    {"00", "00", {2, 18}},       {"01", "03", {2, 14}},         {"04", "04", {2, 16}},
    {"10", "10", {2, -20}},      {"11", "13", {2, 6}},          {"15", "15", {2, 6}},
    {"17", "17", {2, 6}},        {"20", "20", {2, 2}},          {"21", "21", {2, -20}},
    {"22", "22", {2, -29}},      {"23", "23", {3, -19}},        {"240", "241", {3, -30}},
    {"250", "251", {3, -30}},    {"252", "252", {3, 27}},       {"253", "253", {3, 13, -17}},
    {"30", "30", {2, -8}},       {"310", "316", {4, 6}},        {"320", "337", {4, 6}},
    {"340", "356", {4, 6}},      {"360", "369", {4, 6}},        {"37", "37", {2, -8}},
    {"390", "390", {4, 15}},     {"391", "391", {4, 3, 15}},    {"392", "392", {4, 15}},
    {"393", "393", {4, 3, 15}},  {"400", "401", {3, -30}},      {"402", "402", {3, 18}},
    {"403", "403", {3, -30}},    {"410", "415", {3, 13}},       {"420", "420", {3, 9}},
    {"421", "421", {3, 2, -9}},  {"422", "422", {3, 3}},        {"423", "423", {3, 3, -12}},
    {"424", "426", {3, 3}},      {"7001", "7001", {4, 13}},     {"7002", "7002", {4, -30}},
    {"7003", "7003", {4, 10}},   {"7030", "7031", {4, 3, -27}}, {"703", "703", {4, 3, -27}},
    {"8001", "8001", {4, 14}},   {"8002", "8002", {4, -20}},    {"8003", "8003", {4, 14, -16}},
    {"8004", "8004", {4, -30}},  {"8005", "8005", {4, 6}},      {"8006", "8006", {4, 14, 2, 2}},
    {"8007", "8007", {4, -30}},  {"8008", "8008", {4, 8, -4}},  {"8018", "8018", {4, 18}},
    {"8020", "8020", {4, -25}},  {"8100", "8100", {4, 1, 5}},   {"8101", "8101", {4, 1, 5, 4}},
    {"8102", "8102", {4, 1, 1}}, {"90", "99", {2, -30}},
};

}  // namespace

const AiTableEntry* FindAiEntry(std::string_view text) {
    for (const AiTableEntry& entry : kAiTable) {
        const std::string_view key = text.substr(0, entry.firstKey.size());
        // The first entry not passed over decides the result, so the table's order matters: "7032"
        // passes "7030" to "7031" and then matches "703".
        if (entry.lengths[0] > std::ssize(text) || key > entry.lastKey) continue;
        // The range compares text, so "32A" lies between "320" and "337"; the digit check rejects
        // it.
        return key >= entry.firstKey && IsAllDigits(key) ? &entry : nullptr;
    }
    return nullptr;
}

void Gs1TextBuilder::OpenElement(std::string_view rest) {
    entry_ = FindAiEntry(rest);
    if (entry_ == nullptr) {
        state_ = State::Plain;
        return;
    }
    text_.push_back('(');
    EnterColumn(0);
}

void Gs1TextBuilder::CompleteColumn() {
    // Column 0 is the identifier, so the parenthesis closes right after its last character, before
    // any field character arrives.
    if (column_ == 0) text_.push_back(')');
    EnterColumn(column_ + 1);
}

void Gs1TextBuilder::EnterColumn(size_t column) {
    column_ = column;
    remaining_ = std::abs(entry_->lengths[column]);
    // Table entries use at most four of the five lengths, so a 0 is there to stop at.
    state_ = remaining_ > 0 ? State::InElement : State::BetweenElements;
}

void AppendGs1Text(std::string_view elementStrings, HriText& text) {
    Gs1TextBuilder builder(text);
    for (size_t i = 0; i < elementStrings.size(); ++i) {
        if (elementStrings[i] == '@') {
            const char escape = ByteAt(elementStrings, ++i);
            if (escape == '1') builder.PutFnc1();
            if (escape == '@') text.push_back('@');
        } else {
            // The lookup comes first, so that "(" precedes the identifier. In 10ABC@117010203,
            // "@1" ends the field after ABC with 17 characters to spare, and the next "1" opens
            // (17).
            builder.LookUpIdentifier(elementStrings.substr(i));
            builder.PutHriChar(elementStrings[i]);
        }
    }
}

HriText MakeCompositeHriText(std::string_view elementStrings) {
    HriText text;
    AppendGs1Text(elementStrings, text);
    return text;
}

}  // namespace glyphor
