// The generated sounds: every file the engine names exists as short, clean PCM.
#include <gtest/gtest.h>

#include <QFile>

#include "engine/globals/host.h"

namespace {

// Lowest byte first, as RIFF files store numbers. Each byte is made unsigned before the shift, or
// one from 128 up would spread its sign into the higher bits.
std::uint32_t U32(const QByteArray& b, int at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

TEST(SoundFilesTest, EverySoundIsShortMonoPcmThatStartsAndEndsQuietly) {
    for (const char* name : kSoundFiles) {
        QFile file(QStringLiteral(ZUB_BUILD_DIR "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray b = file.readAll();
        // More than the header's 44 bytes, so the fixed positions read below all exist.
        ASSERT_GT(b.size(), 44) << name;
        EXPECT_EQ(b.left(4), "RIFF") << name;
        EXPECT_EQ(b.mid(8, 8), "WAVEfmt ") << name;
        // One read covers two 16-bit fields: the format in the low half, the channels in the high
        // half.
        EXPECT_EQ(U32(b, 20) & 0xFFFF, 1u) << name << ": PCM";
        EXPECT_EQ(U32(b, 20) >> 16, 1u) << name << ": mono";
        const std::uint32_t rate = U32(b, 24);
        const std::uint32_t bytes = U32(b, 40);
        // The samples must fill the file to its end, with nothing after them.
        EXPECT_EQ(bytes + 44, static_cast<std::uint32_t>(b.size())) << name;
        // Two bytes a sample: 11025 bytes at a rate of 22050 last a quarter of a second.
        const double seconds = bytes / 2.0 / rate;
        EXPECT_GT(seconds, 0.01) << name;
        EXPECT_LT(seconds, 1.5) << name << ": feedback sounds stay short";
        auto sample = [&](int i) {
            const int at = 44 + 2 * i;
            // The cast back to 16 bits restores the sign: 0xFFFF becomes -1.
            return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[at]) |
                                             static_cast<std::uint8_t>(b[at + 1]) << 8);
        };
        const int count = static_cast<int>(bytes / 2);
        int peak = 0;
        for (int i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
        EXPECT_GT(peak, 3000) << name << ": audible";
        EXPECT_LT(peak, 32000) << name << ": not clipped";
        EXPECT_LT(std::abs(static_cast<int>(sample(0))), 200) << name << ": no click at the start";
        EXPECT_LT(std::abs(static_cast<int>(sample(count - 1))), 200) << name << ": no click at the end";
    }
}

}  // namespace
