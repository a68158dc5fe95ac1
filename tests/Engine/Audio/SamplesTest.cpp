/*
 * Decodes WAV and Ogg data into interleaved 16-bit samples and checks the values, the length and
 * the refusal of broken files. The WAV files are built in memory, while the Ogg file is read from
 * the test data.
 */
#include "Engine/Audio/Samples.h"
#include "Engine/Os/Files.h"
#include "Support/Directories.h"
#include "Support/Sounds.h"

#include <gmock/gmock.h>

using namespace Testing;
using namespace std::string_literals;

// WAV stores 8-bit samples unsigned and wider ones signed, yet half of full scale has to come out
// as 16384 for each. The s suffix keeps the zero bytes, at which a plain literal would end.
TEST(Samples, EveryWavEncodingGivesTheSameSound) {
    // Half way up, then half way down.
    const std::pair<WavFormat, std::string> files[] = {
        {{.bits = 8}, "\xC0\x40"s},
        {{.bits = 16}, "\0\x40\0\xC0"s},
        {{.bits = 24}, "\0\0\x40\0\0\xC0"s},
        {{.bits = 32}, "\0\0\0\x40\0\0\0\xC0"s},
        {{.encoding = 3, .bits = 32}, "\0\0\0\x3F\0\0\0\xBF"s},
    };
    for (const auto& [format, data] : files) {
        EXPECT_THAT(Samples::Decode(MakeWav(data, format)).values,
                    testing::ElementsAre(16384, -16384))
            << format.bits;
    }
}

TEST(Samples, AnOggKeepsItsLengthAndItsChannelsApart) {
    const Samples tone =
        Samples::Decode(Files::Read(SourceDirectory() + "/tests/data/LeftTone.ogg"));
    EXPECT_EQ(tone.channels, 2);
    EXPECT_EQ(tone.GetSeconds(), 0.75);
    // Two samples per frame, so this is the left one of frame 5005 and the next index is the right
    // one.
    const std::size_t crest = 2 * 5005;
    EXPECT_NEAR(tone.values[crest], 16000, 1500);
    EXPECT_NEAR(tone.values[crest + 1], 0, 500);
}

TEST(Samples, RefusesWhatCannotBePlayed) {
    const std::string files[] = {"",
                                 "OggS and nothing else",
                                 MakeWav("abcd").substr(0, 30),
                                 MakeWav("abcd", {.encoding = 2}),
                                 MakeWav("abcd", {.channels = 0}),
                                 MakeWav("abcd", {.channels = 6}),
                                 MakeWav("abcd", {.frequency = 0}),
                                 MakeWav("abcd", {.bits = 0})};
    for (const std::string& file : files) {
        EXPECT_THROW(Samples::Decode(file), std::exception);
    }
}
