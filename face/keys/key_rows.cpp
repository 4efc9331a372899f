/*
 * Builds, for the key codes 0 to 49, the ordered rows that decide what a press runs, records,
 * speaks or enters under the pending prefix. Small builders make one row or wrap it to change its
 * test or panel repaint; larger ones fill the rows of similar keys, and Build gathers them in one
 * table. RowsOf creates that table on its first call and hands out views of it, which SpokenNameOf
 * searches. Texts keep their {P} and {d} until ExpandRowText fills them in. Order matters: a
 * narrow test must stand before a wider one that would also hold.
 */
#include "face/keys/key_rows.h"

#include <array>
#include <vector>

namespace {

using T = RowTest;
using A = RowAction;

// A function after an exact prefix (none for ""): the same code runs and is recorded.
constexpr KeyRow Row(RowAction action, std::string_view prefix, std::string_view speech) {
    KeyRow r;
    // None accepts whatever prefix the earlier rows left, so a row built with "" belongs at the
    // end of its key unless Test gives it a condition.
    r.test = prefix.empty() ? T::None : T::Exact;
    r.prefix = prefix;
    r.speech = speech;
    r.action = action;
    return r;
}

constexpr KeyRow Fn(std::string_view prefix, std::string_view speech, std::string_view code) {
    KeyRow r = Row(A::Complete, prefix, speech);
    r.run = r.program = code;
    return r;
}

// Runs one code and records another (jumps to labels, the keyed run of a label).
constexpr KeyRow Fn(std::string_view prefix, std::string_view speech, std::string_view run,
                    std::string_view program, bool runStart = false) {
    KeyRow r = Fn(prefix, speech, run);
    // The shorter Fn has set both codes to run; only the recorded one is replaced here.
    r.program = program;
    r.runStart = runStart;
    return r;
}

// Leaves run and program empty, because the press only moves to a new prefix. STO, ÷, 3 passes
// through "44" and "44|10" by two such rows, and the digit's own row then completes 44|10|3.
constexpr KeyRow Enter(std::string_view prefix, std::string_view speech, std::string_view next,
                       std::string_view label) {
    KeyRow r = Row(A::Enter, prefix, speech);
    r.next = next;
    r.label = label;
    return r;
}

constexpr KeyRow Act(RowAction action, std::string_view prefix, std::string_view speech,
                     std::string_view run = {}) {
    KeyRow r = Row(action, prefix, speech);
    r.run = run;
    return r;
}

// Replaces the Exact test chosen by Row but keeps the prefix, so a "44" row then also holds for
// "44|10" and "44|48". An exact row for one of those longer prefixes must come before it.
constexpr KeyRow Family(KeyRow r) {
    r.test = T::Family;
    return r;
}

// Puts a mode condition on a row without a prefix. Such a row stands before the key's fallback,
// which acts when the condition fails.
constexpr KeyRow Test(RowTest test, KeyRow r) {
    r.test = test;
    return r;
}

// Rows of a key's last group repaint the keyboard panel at the press.
constexpr KeyRow Last(KeyRow r) {
    r.panel = PanelRepaint::Yes;
    return r;
}

using Rows = std::vector<KeyRow>;

// The ÷, ×, −, + keys: f and g functions, a register arithmetic state after STO or RCL,
// else the operation itself.
void Arithmetic(Rows& rows, std::string_view fSpeech, std::string_view fCode,
                std::string_view gSpeech, std::string_view gCode, std::string_view speech,
                std::string_view sto, std::string_view stoLabel, std::string_view rcl,
                std::string_view rclLabel, std::string_view code) {
    // The STO and RCL rows are families so that a second operation key replaces the first: with
    // "44|20" pending, ÷ still matches "44" and the state becomes "44|10".
    rows = {Fn("42", fSpeech, fCode),
            Fn("43", gSpeech, gCode),
            Last(Family(Enter("44", speech, sto, stoLabel))),
            Last(Family(Enter("45", speech, rcl, rclLabel))),
            Last(Fn("", speech, code))};
}

// A to E: g functions, GTO, GSB and LBL with a label, the run of a label, the primary.
void LabelKey(Rows& rows, int i) {
    // The index i runs from 0 to 4 in these tables, while {d} in the codes below becomes the key
    // code 11 to 15.
    static constexpr std::string_view gSpeech[] = {"Square", "Natural Logarithm",
                                                   "Common Logarithm", "Percent",
                                                   "Percent Change"};
    static constexpr std::string_view gtoSpeech[] = {" Label A", " Label B", " Label C",
                                                     " Label D", " Label E"};
    static constexpr std::string_view letter[] = {" A", " B", " C", " D", " E"};
    static constexpr std::string_view runSpeech[] = {"Run Label A", "Run Label B",
                                                     "Run Label C", "Run Label D",
                                                     "Run Label  E"};
    static constexpr std::string_view primary[] = {"Square Root", "Exponential",
                                                   "Anti Logarithm", "Raise Y to X",
                                                   "Reciprocal"};
    rows.push_back(Fn("43", gSpeech[i], "43|{d}"));
    rows.push_back(Fn("22", gtoSpeech[i], "22|{d}"));
    // Unlike a digit after GSB, which runs the GTO code, a letter runs the GSB code itself; in
    // both cases a run follows.
    rows.push_back(Fn("32", letter[i], "32|{d}", "32|{d}", true));
    rows.push_back(Fn("42|21", letter[i], "42|21|{d}"));
    // Must precede the primary, or USER mode would never reach the label. When f is pending in
    // USER mode this test fails and no other row matches "42", so the last row gives the primary
    // function. In program mode the press is recorded as GSB: key 11 yields 32|11.
    rows.push_back(Test(T::RunLabel, Fn("", runSpeech[i], "42|{d}", "32|{d}", true)));
    if (i == 3) {  // yx
        rows.push_back(Family(Enter("44", "Raise to", "44|14", "STO^ _")));
        rows.push_back(Family(Enter("45", "Raise to", "45|14", "RCL^ _")));
    }
    // The √x key leaves the panel to its release.
    rows.push_back(i == 0 ? Fn("", primary[i], "{d}") : Last(Fn("", primary[i], "{d}")));
}

// (i) and I after STO or RCL: an arithmetic state keeps its operation, any other
// state of the family stores or recalls through the index.
void IndexRegisterRows(Rows& rows, std::string_view speech, std::string_view sto,
                       std::string_view rcl) {
    // The register operations by key code: ÷ 10, y to the x 14, × 20, − 30 and + 40. A new STO
    // operation state needs an entry here too, or the family row below would drop its operation.
    static constexpr std::string_view stoArithmetic[] = {"44|10", "44|14", "44|20", "44|30",
                                                         "44|40"};
    static constexpr std::string_view rclArithmetic[] = {"45|10", "45|14", "45|20", "45|30",
                                                         "45|40"};
    // These exact rows come before the family row because "44|20" also starts with "44". Key 24
    // then completes 44|20|24; under the family row it would become 44|24, a plain store.
    for (std::string_view p : stoArithmetic) rows.push_back(Fn(p, speech, "{P}|{d}"));
    rows.push_back(Family(Fn("44", speech, sto)));
    for (std::string_view p : rclArithmetic) rows.push_back(Fn(p, speech, "{P}|{d}"));
    rows.push_back(Family(Fn("45", speech, rcl)));
}

// Fills the rows of one digit key; digit must be 0 to 9, as it indexes both shifted tables.
// Multi-key sequences end here: f 7 enters "42|7", and a following 4 completes 42|7|4, spoken
// "with 4 decimals".
void DigitKey(Rows& rows, int digit) {
    struct Shifted {
        std::string_view speech, code, label;  // a label marks a state-entering row
    };
    static constexpr Shifted f[] = {
        {"Factorial", "42|0", {}},
        {"Permutations", "42|1", {}},
        {"To Hour, Minute, Second", "42|2", {}},
        {"To Radians", "42|3", {}},
        {"Swap Index Register by Stack X", "42|4", {}},
        {"Decrement and Skip if equal", "42|5", {}},
        {"Increment and Skip if grater", "42|6", {}},
        {"Set Fix format", "42|7", "FIX_"},
        {"Set Scientific format", "42|8", "SCI_"},
        {"Set Engineering format", "42|9", "ENG_"},
    };
    static constexpr Shifted g[] = {
        {"Statistic mean", "43|0", {}},
        {"Combinations", "43|1", {}},
        {"To Decimal hours", "43|2", {}},
        {"To Degrees", "43|3", {}},
        {"Set Flag", "43|4", "SF_"},
        {"Clear Flag", "43|5", "CF_"},
        {"Is Flag Set?", "43|6", "FS?_"},
        {"Set Degrees mode", "43|7", {}},
        {"Set Radians mode", "43|8", {}},
        {"Set Gradians mode", "43|9", {}},
    };
    // An empty label means the function is complete with this key; otherwise the code becomes the
    // next prefix and waits for a digit, as 43|4 does for the flag number.
    auto shifted = [](std::string_view prefix, const Shifted& s) {
        return s.label.empty() ? Fn(prefix, s.speech, s.code)
                               : Enter(prefix, s.speech, s.code, s.label);
    };

    // The row for "45|43" must stay ahead of the "45" family, which would otherwise run 45|43|d
    // instead of 45|d. The families use {P} to keep a longer prefix: "44|48" and 5 give 44|48|5.
    rows = {
        Act(A::GtoDigit, "22|48", "{d}"),
        Fn("22", " Label {d}", "22|{d}"),
        Fn("32", "{d}", "22|{d}", "32|{d}", true),
        Fn("42|7", "with {d} decimals", "42|7|{d}"),
        Fn("42|8", "with {d} decimals", "42|8|{d}"),
        Fn("42|9", "with {d} digits", "42|9|{d}"),
        Fn("42|21", "{d}", "22|{d}", "42|21|{d}", true),
        Fn("43|4", "{d}", "43|4|{d}"),
        Fn("43|5", "{d}", "43|5|{d}"),
        Fn("43|6", "{d}", "43|6|{d}"),
        shifted("42", f[digit]),
        shifted("43", g[digit]),
        Family(Fn("44", "{d}", "{P}|{d}")),
        // RCL g d recalls register d and records the g in its line.
        Fn("45|43", "{d}", "45|{d}", "45|43|{d}"),
        Family(Fn("45", "{d}", "{P}|{d}")),
    };
    // Built without Last, since a digit asks for the panel repaint in run mode only.
    KeyRow entry = Fn("", "{d}", "{d}");
    entry.panel = PanelRepaint::RunModeOnly;
    rows.push_back(entry);
}

// Codes that belong to no key, such as 17 to 19 or 46, keep an empty list. Arithmetic and DigitKey
// assign the whole list, while LabelKey and IndexRegisterRows append to what is already there.
std::array<Rows, 50> Build() {
    std::array<Rows, 50> t;
    for (int d = 0; d <= 9; ++d) DigitKey(t[d], d);
    Arithmetic(t[10], "X less or equal than Y?", "42|10", "X less than 0?", "43|10", "Divide",
               "44|10", "STO÷ _", "45|10", "RCL÷ _", "10");
    for (int i = 0; i < 5; ++i) LabelKey(t[11 + i], i);
    t[16] = {Fn("42", "Number PI", "42|16"), Fn("43", "Absolute value", "43|16"),
             Last(Fn("", "Change sign", "16"))};
    Arithmetic(t[20], "X greater than Y?", "42|20", "X greater than 0?", "43|20", "Times",
               "44|20", "STOx _", "45|20", "RCLx _", "20");
    t[21] = {Enter("42", " Label", "42|21", "LBL _"), Act(A::Held, "43", "Step Back", "43|21"),
             Last(Act(A::Sst, "", "Step Advance", "21"))};
    // The states entered here are finished by the rows of keys 23 to 25: f GTO leaves "42|22", and
    // SIN then completes 42|22|23.
    t[22] = {Enter("42", "Hyperbolic", "42|22", "HYP _"),
             Enter("43", "Inverse Hyperbolic", "43|22", "HYP⁻¹ _"),
             Last(Enter("", "Go to ", "22", "GTO _"))};

    t[23] = {Fn("42", "Swap Indirect Index register", "42|23"), Fn("43", "Arc Sine", "43|23"),
             Fn("42|22", " Sine", "42|22|23"), Fn("43|22", " Sine", "43|22|23"),
             Last(Fn("", "Sine", "23"))};
    t[24] = {Fn("42", " Indirect Index register", "42|24"), Fn("43", " Arc Cosine", "43|24"),
             Fn("42|22", " Cosine", "42|22|24"), Fn("43|22", " Cosine", "43|22|24")};
    // Appends to the list assigned just above, so the fallback can only be pushed afterwards;
    // ahead of these rows it would hide them.
    IndexRegisterRows(t[24], " Indirect Index register", "44|24", "45|24");
    t[24].push_back(Last(Fn("", "Cosine", "24")));
    t[25] = {Fn("42", " Index register", "42|25"), Fn("43", " Arc Tangent", "43|25"),
             Fn("42|22", " Tangent", "42|22|25"), Fn("43|22", " Tangent", "43|22|25")};
    IndexRegisterRows(t[25], " Index register", "44|25", "45|25");
    t[25].push_back(Family(Fn("22", " Index register", "22|25")));
    t[25].push_back(Family(Fn("32", " Index register", "32|25")));
    t[25].push_back(Last(Fn("", "Tangent", "25")));

    t[26] = {Fn("42", "Rectangular Coordinates", "42|26"),
             Fn("43", "Polar Coordinates", "43|26"), Last(Fn("", "Exponent", "26"))};
    Arithmetic(t[30], "X not equal Y?", "42|30", "X not equal 0?", "43|30", "Minus", "44|30",
               "STO- _", "45|30", "RCL- _", "30");
    // Two rows have no prefix: in program mode the first records 31, otherwise the second starts
    // the program. Swapped, the unconditional one would always win.
    t[31] = {Fn("42", "Pause", "42|31"), Act(A::ProgramMode, "43", "Program Mode ", "43|31"),
             Last(Test(T::ProgramMode, Fn("", "Program Stop", "31"))),
             Last(Act(A::RunStop, "", "Program Run"))};
    t[32] = {Fn("42", "Clear Statistics", "42|32"), Fn("43", "Return", "43|32"),
             Last(Enter("", "Go Subroutine ", "32", "GSB _"))};
    t[33] = {Act(A::Immediate, "42", "Clear Program", "42|33"), Fn("43", "Roll stack Up", "43|33"),
             Last(Fn("", "Roll stack Down", "33"))};
    t[34] = {Fn("42", "Clear Registers", "42|34"), Fn("43", "Round", "43|34"),
             Last(Fn("", "Swap X by Y", "34"))};
    t[35] = {Act(A::Prefix, "42", "PREFIX", "42|35"), Fn("43", "Clear Display", "43|35"),
             Last(Act(A::Immediate, "", "Delete", "35"))};
    t[36] = {Fn("42", "Random Number", "42|36"), Fn("43", "Last X", "43|36"),
             Fn("44", "Store Seed", "44|36"), Fn("45", "Recall Seed", "45|36"),
             Last(Fn("", "Enter", "36"))};
    Arithmetic(t[40], "X equal Y?", "42|40", "X equal 0?", "43|40", "Plus", "44|40", "STO+ _",
               "45|40", "RCL+ _", "40");
    // The quit row comes before the switch row, which takes the press when the key is not set to
    // quit. The switch has no speech of its own, since OnSwitch speaks the new state.
    t[41] = {Act(A::OnHelp, "42", "Show Help view"),
             Act(A::OnSettings, "43", "Show The Calculator's settings"),
             Last(Test(T::OnKeyQuits, Act(A::OnQuit, "", "Exit"))), Last(Act(A::OnSwitch, "", ""))};
    // With a single unconditional row, f acts under any pending prefix, and so does g below.
    t[42] = {Last(Act(A::Immediate, "", "F functions", "42"))};
    t[43] = {Last(Act(A::Immediate, "", "G functions", "43"))};
    t[44] = {Fn("42", "Fractional part", "42|44"), Fn("43", "Integer part", "43|44"),
             Last(Enter("", "Store ", "44", "STO _"))};
    t[45] = {Last(Act(A::UserMode, "42", "User mode ", "42|45")),
             Act(A::Held, "43", "Available Memory", "43|45"),
             Last(Enter("", "Recall ", "45", "RCL _"))};
    // After GTO, STO or RCL the point extends the prefix for the digits that follow. "22|48" leads
    // to the GtoDigit row, and "44|48" or "45|48" to the digit's register families.
    t[48] = {Fn("42", "Y Estimation", "42|48"), Fn("43", "Standard deviation", "43|48"),
             Last(Enter("22", "point", "22|48", "GTO. ___")),
             Last(Enter("44", "point", "44|48", "STO 1_")),
             Last(Enter("45", "point", "45|48", "RCL 1_")), Last(Fn("", "point", "48"))};
    t[49] = {Fn("42", "Linear regression", "42|49"), Fn("43", "Sum minus", "43|49"),
             Last(Fn("45", "Sum", "45|49")), Last(Fn("", "Sum", "49"))};
    return t;
}

}  // namespace

// The table is built once and never changed, so the returned spans stay valid until the program
// ends. A negative or too large code gives an empty span.
std::span<const KeyRow> RowsOf(std::int64_t code) {
    static const std::array<Rows, 50> table = Build();
    if (code < 0 || code >= static_cast<std::int64_t>(table.size())) return {};
    return table[static_cast<std::size_t>(code)];
}

// An empty prefix takes the last row whatever its test, so key 31 answers "Program Run". With a
// prefix only Exact rows count: key 10 has a family row for "44" but answers with an empty text.
// The result is not expanded; digit 7 alone returns "{d}".
std::string_view SpokenNameOf(std::int64_t code, std::string_view prefix) {
    const std::span<const KeyRow> rows = RowsOf(code);
    if (prefix.empty()) return rows.empty() ? std::string_view() : rows.back().speech;
    for (const KeyRow& row : rows)
        if (row.test == RowTest::Exact && row.prefix == prefix) return row.speech;
    return {};
}

// Makes one pass from left to right and does not scan inserted text again. "{P}|{d}" with prefix
// "44|10" and key text "3" gives "44|10|3".
std::string ExpandRowText(std::string_view text, std::string_view prefix,
                          std::string_view keyText) {
    std::string out;
    out.reserve(text.size() + prefix.size() + keyText.size());
    for (std::size_t i = 0; i < text.size();) {
        // Near the end substr returns fewer than three characters, which match neither mark and
        // are copied as they are.
        if (text.substr(i, 3) == "{P}") {
            out += prefix;
            i += 3;
        } else if (text.substr(i, 3) == "{d}") {
            out += keyText;
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}
