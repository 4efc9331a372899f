#pragma once
// What is printed on and around each key, by key index. The picture generator draws the
// labels from it and the face names its keys to screen readers with it. A label is
// written with a small markup: "e^{x}" raises x, "P_{y,x}" lowers y,x, "~{x}" bars x.

#include <QString>

struct KeyLabels {
    QString primary;  // on the key's top
    QString f;        // above the key
    QString g;        // on the key's front
};

// In USER mode the five keys A to E show their label on top and their primary above.
KeyLabels LabelsOf(int index, bool user);

// The four keys whose f labels hang from one "CLEAR" bracket.
bool UnderClearBracket(int index);
inline constexpr int kFirstClearKey = 26, kLastClearKey = 29;

inline constexpr int kFKeyIndex = 33, kGKeyIndex = 34;
