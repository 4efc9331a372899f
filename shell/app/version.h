#pragma once
// The program's version data, as the application object carries it.

struct VersionData {
    int major = 4;
    int minor = 1;
    int revision = 1;
    int nonRelease = 0;
    const char* stage = "final";
    const char* longVersion = "ZubSoftware";
    const char* shortVersion = "4.1.1";
    const char* packageInfo = "Zub-Q7K Scientific Calculator";
};

inline constexpr VersionData kVersion{};
