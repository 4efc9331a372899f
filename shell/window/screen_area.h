#pragma once
// The part of the first screen that windows may use, behind a seam that tests replace.

#include <QRect>
#include <functional>
#include <optional>

// nullopt without a screen.
std::function<std::optional<QRect>()>& AvailableArea();
