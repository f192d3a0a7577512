/*
 * Drives the control's property page and about box through their real windows. These dialogs block
 * the caller, so WithDialogs sets a timer that goes off inside their message loop and hands the
 * dialog to the next step. A step reads or types into the fields through the small helpers and
 * calls Apply itself. Once the steps are used up the timer cancels what is still open, the blocked
 * call returns, and the test checks the control's properties.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>

#include "control/properties.h"
#include "host/container.h"
#include "host/pictures.h"

namespace glyphor::test {
namespace {

constexpr int kInputData = 1011, kCellPitch = 1000, kModelNo = 201, kNwRatio = 212, kCodeType = 1001, kChkDigit = 210;
constexpr int kForeWColor = 1008;

std::string TextOf(HWND window) {
    std::array<wchar_t, 256> text{};
    GetWindowTextW(window, text.data(), text.size());
    return Narrow(text.data());
}

// Plays the user: while `open` keeps a dialog up, each of `steps` in turn gets the topmost one.
void WithDialogs(const std::function<void()>& open, std::deque<std::function<void(HWND)>> steps) {
    // Static because a timer callback cannot capture anything. A call to WithDialogs inside
    // another would therefore replace the outer one's steps.
    static decltype(steps) pending;
    pending = std::move(steps);
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
        const HWND dialog = FindWindowW(WC_DIALOG, nullptr);
        // A dialog that is still being set up is left for a later tick.
        if (dialog == nullptr || !IsWindowVisible(dialog)) return;
        if (pending.empty()) {
            // This repeats on every tick, so dialogs on top of one another close in turn until
            // `open` can return.
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // The step is copied and removed before it runs, because it may open a dialog itself. That
        // dialog's message loop calls this function again while the step is still waiting, and the
        // front must by then be the next step.
        const auto step = pending.front();
        pending.pop_front();
        step(dialog);
    });
    open();
    KillTimer(nullptr, timer);
    EXPECT_TRUE(pending.empty()) << "a dialog did not come";
}

std::vector<HWND> ItemsOf(HWND dialog) {
    std::vector<HWND> items;
    // Direct children only, so the fields of a page are not found from its frame; PageIn goes down
    // to the page first.
    for (HWND item = GetWindow(dialog, GW_CHILD); item != nullptr; item = GetWindow(item, GW_HWNDNEXT))
        items.push_back(item);
    return items;
}

bool IsA(HWND item, std::wstring_view windowClass) {
    std::array<wchar_t, 32> name{};
    GetClassNameW(item, name.data(), name.size());
    // The string_view makes this a comparison of the characters and not of the pointers.
    return name.data() == windowClass;
}

HWND PageIn(HWND frame) {
    return FindWindowExW(PropSheet_GetCurrentPageHwnd(frame), nullptr, WC_DIALOG, nullptr);
}

void Type(HWND frame, int field, const wchar_t* text) {
    const HWND edit = GetDlgItem(PageIn(frame), field);
    // From 0 to -1 selects everything, so the new text replaces the old instead of joining it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, LPARAM(text));
}

// Wine's frame never tells a page to apply, so the test does. The frame keeps the page with the tab's window.
HRESULT Apply(HWND frame) {
    return reinterpret_cast<IPropertyPage*>(GetWindowLongPtrW(PropSheet_GetCurrentPageHwnd(frame), DWLP_USER))->Apply();
}

void ShowPages(const Control& control) {
    EXPECT_EQ(control.As<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
}

TEST(PropertyPage, ShowsTheValuesAndAppliesWhatChanged) {
    const Control control({{"InputDataB", Value::Packed("raw")}, {"NwRatio", 2.2}});
    WithDialogs([&] { ShowPages(control); }, {[](HWND frame) {
                    EXPECT_EQ(TextOf(GetDlgItem(PageIn(frame), kInputData)), "raw");
                    EXPECT_EQ(TextOf(GetDlgItem(PageIn(frame), kNwRatio)), "2.2");
                    EXPECT_EQ(TextOf(GetDlgItem(PageIn(frame), kForeWColor)), "16777215");
                    Type(frame, kCodeType, L"10");
                    Type(frame, kNwRatio, L" 2.75");
                    EXPECT_EQ(Apply(frame), S_OK);
                    EXPECT_EQ(TextOf(GetDlgItem(PageIn(frame), kChkDigit)), "1") << "which Code 128 has brought about";
                }});
    EXPECT_EQ(control.Number("CodeType"), 10);
    EXPECT_EQ(control.Real("NwRatio"), 2.75);
    EXPECT_EQ(control.Number("TextOrBinary"), 1) << "the data were not written again";
}

TEST(PropertyPage, RefusesWhatIsOutOfRange) {
    const struct {
        int field;
        const wchar_t* typed;
        const char* warning;
        // The first three entries are stopped by the page before it writes anything, so the data
        // stay as they were. A CellPitch of 0 passes the page and is refused by the control, after
        // the data have been written.
        const char* dataAfterwards;
    } kCases[] = {
        {kModelNo, L"4", "Enter a whole number from 1 to 3.", "QRCODE"},
        {kChkDigit, L"1.5", "Enter a whole number from 0 to 2.", "QRCODE"},
        {kNwRatio, L"wide", "Enter a number from 2 to 3.", "QRCODE"},
        {kCellPitch, L"0", "CellPitch >= 1", "typed"},
    };
    for (const auto& row : kCases) {
        const Control control({{"ThrowError", 1}});
        const auto enter = [&](HWND frame) {
            Type(frame, kInputData, L"typed");
            Type(frame, row.field, row.typed);
            // Apply returns only after the warning has been closed, which the `read` step does
            // while this one waits.
            EXPECT_TRUE(FAILED(Apply(frame)));
        };
        const auto read = [&](HWND warning) {
            std::string texts;
            // The message is in one of the box's child windows, so the texts of all of them are
            // joined and searched.
            for (const HWND item : ItemsOf(warning)) texts += TextOf(item);
            EXPECT_NE(texts.find(row.warning), std::string::npos) << texts;
            PostMessageW(warning, WM_COMMAND, IDOK, 0);
        };
        WithDialogs([&] { ShowPages(control); }, {enter, read});
        EXPECT_EQ(control.Text("InputData"), row.dataAfterwards);
    }
}

// Values beyond the page's ranges, which the control holds all the same. They stay while the user changes another
// field.
TEST(PropertyPage, ChecksAndWritesOnlyTheFieldsThatChanged) {
    const struct {
        Settings settings;
        const char* property;
        int held;
    } kCases[] = {
        {{{"RssModel", 3}}, "RssHeight", 0},
        {{{"ModelNo", 4}}, "ModelNo", 4},
        {{{"OptCODE128", 3}}, "OptCODE128", 3},
        {{{"CodeType", kTezra}, {"EccLevel", 4}}, "EccLevel", 4},
    };
    for (const auto& [settings, property, held] : kCases) {
        const Control control(settings);
        // Makes sure that the control took the unusual value in the first place; otherwise the
        // check after the dialog would prove nothing.
        ASSERT_EQ(control.Number(property), held) << property;
        WithDialogs([&] { ShowPages(control); }, {[&](HWND frame) {
                        Type(frame, kCellPitch, L"20");
                        EXPECT_EQ(Apply(frame), S_OK) << property;
                    }});
        EXPECT_EQ(control.Number("CellPitch"), 20) << property;
        EXPECT_EQ(control.Number(property), held) << property;
    }
}

void ExpectTidy(HWND dialog) {
    const OwnedDC dc = ScreenCompatibleDC();
    // Texts must be measured in the dialog's own font, or the widths would not be those on the
    // screen.
    const Selection font(dc.get(), HFONT(SendMessageW(dialog, WM_GETFONT, 0, 0)));
    std::vector<RECT> taken;
    for (const HWND item : ItemsOf(dialog)) {
        // Group boxes are of class Button too and surround other items, which would count as
        // overlaps.
        if (IsA(item, L"Button")) continue;
        RECT area{}, needed{}, overlap{};
        GetWindowRect(item, &area);
        const std::string text = TextOf(item);
        // DT_CALCRECT draws nothing and only sets the rectangle, which starts at 0, so its right
        // edge is the text's width.
        DrawTextA(dc.get(), text.c_str(), -1, &needed, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_LE(needed.right, area.right - area.left) << text << " is cut";
        // A label may be taller than its one line of text. Only the height of the text counts, so
        // the empty rest may lie under a neighbour.
        if (!text.empty() && IsA(item, L"Static")) area.bottom = area.top + needed.bottom;
        for (const RECT& other : taken) EXPECT_FALSE(IntersectRect(&overlap, &area, &other)) << text << " overlaps";
        taken.push_back(area);
    }
}

TEST(PropertyPage, HasRoomForEveryLabelAndField) {
    WithDialogs(
        [] { ShowPages(Control()); }, {[](HWND frame) {
            ExpectTidy(PageIn(frame));
            EXPECT_EQ(std::ranges::count_if(ItemsOf(PageIn(frame)), [](HWND item) { return IsA(item, L"Edit"); }), 54);
        }});
}

TEST(AboutBox, ShowsTheModulesVersion) {
    WithDialogs([] { Control().Call("AboutBox"); }, {[](HWND dialog) {
                    EXPECT_EQ(TextOf(dialog), "About Glyphor Control");
                    // Item numbers belong to their own dialog: 201 is the version line here and
                    // the ModelNo field on the property page.
                    EXPECT_EQ(TextOf(GetDlgItem(dialog, 201)), "Glyphor Control X64 Version 4.0.0 build(1)");
                    EXPECT_TRUE(TextOf(GetDlgItem(dialog, 1013)).starts_with("Copyright (C) 2026"));
                    ExpectTidy(dialog);
                }});
}

}  // namespace
}  // namespace glyphor::test
