/*
 * Gives element strings in their escaped input form to MakeCompositeHriText and compares the text
 * made for people to read, with one table row for each rule about where a field ends.
 */
#include "symbology/common/gs1_text.h"

#include <gtest/gtest.h>

#include <string>

namespace glyphor {
namespace {

// In the data @1 is FNC1 and @@ an at sign; @4, @S and a lone @ at the end leave no trace. Thus
// 20125512@110A shows (20)12, finds no identifier at 55 and passes on 551210A without parentheses.
TEST(Gs1Text, PutsEachIdentifierInParentheses) {
    const struct {
        std::string name, data, text;
    } kCases[] = {
        {"a fixed field needs no FNC1", "1101020310ABC", "(11)010203(10)ABC"},
        {"nor does one disturb it", "11010203@110ABC", "(11)010203(10)ABC"},
        {"FNC1 ends a variable field", "10ABC123@117010203", "(10)ABC123(17)010203"},
        {"so does its full length", "30123456782012", "(30)12345678(20)12"},
        {"lower case is shown and counted", "10abcdefghijklmnopqrst2012", "(10)abcdefghijklmnopqrst(20)12"},
        {"identifiers longer than their keys", "3103000123231A@17039276X", "(3103)000123(231)A(7039)276X"},
        {"three fields", "810112345678902012", "(8101)1234567890(20)12"},
        {"an empty last field", "800826122612@12012", "(8008)26122612(20)12"},
        {"an unknown identifier makes the rest plain", "20125512@110A", "(20)12551210A"},
        {"a gap between two runs of keys", "3170123456", "3170123456"},
        {"a letter inside a run of keys", "32A0123456", "32A0123456"},
        {"too short for its identifier", "310", "310"},
        {"other escapes", "10A@@B@4C@SD@", "(10)A@BCD"},
    };
    for (const auto& [name, data, text] : kCases) EXPECT_EQ(MakeCompositeHriText(data).view(), text) << name;
}

}  // namespace
}  // namespace glyphor
