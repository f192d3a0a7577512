#pragma once

namespace glyphor::qr {

enum class Model { One, Two, Micro };
enum class EccLevel { L, M, Q, H };

constexpr int kMaxSize = 177;
constexpr int kMaxCodewords = 3706;

struct Capacity {
    int totalCodewords;
    int dataCodewords;  // 0 where the version lacks the level
    int dataBits;       // the last data codeword of M1 and M3 has only four
    int blocks;
};

constexpr int LastVersionNumber(Model model) {
    return model == Model::One ? 14 : model == Model::Two ? 40 : 4;
}

struct Version {
    Model model;
    int number;  // from 1; M1 to M4 are 1 to 4

    constexpr bool IsMicro() const { return model == Model::Micro; }
    constexpr int Size() const { return IsMicro() ? 2 * number + 9 : 4 * number + 17; }

    // The versions of a group have headers of the same widths. Each Micro QR version is a group of its own.
    constexpr int Group() const { return IsMicro() ? number - 1 : (number >= 10) + (number >= 27); }

    Capacity CapacityAt(EccLevel level) const;
};

}  // namespace glyphor::qr
