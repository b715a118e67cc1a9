/*
 * Checks how saved progress outlives restarts, odd or unreadable text and refused writes, then how
 * economy changes reach the save, the mirror and the top bar. A record reads its storage when it
 * is constructed and writes it on flush, so building a second record on the same fake storage
 * plays the part of a restart.
 */
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/shell.h"

namespace zibbo::test {
namespace {

using testing::HasSubstr;

TEST(SaveRecord, KeepsEveryKeyAcrossARestart) {
    FakeStorage storage;
    SaveRecord record(storage);
    record.zem_id = "123456789123456789";
    record.progress = {"42", "Zoë \"Z\"", "Last", 7, 2, 3, 40, 5, 6, 1};
    record.sound_muted = record.music_muted = true;
    // The last three digits would be lost if the time were kept in whole seconds, and the number
    // is too large for 32 bits.
    record.time_started_waiting = engine::WallTime(1'800'000'000'123ms);
    record.flush();

    const SaveRecord again(storage);
    EXPECT_EQ(again.zem_id, record.zem_id);
    EXPECT_EQ(again.progress, record.progress);
    EXPECT_TRUE(again.sound_muted && again.music_muted);
    EXPECT_EQ(again.time_started_waiting, record.time_started_waiting);
    EXPECT_THAT(storage.files["_so.json"], HasSubstr(R"("time_started_waiting": 1800000000123)"));
}

TEST(SaveRecord, AMissingOrOddKeyCostsNothingButItself) {
    // A key of the wrong type falls back to its default, while a number out of range is clamped:
    // 1e300 coins become INT_MAX.
    const std::pair<const char*, Progress> cases[] = {
        {R"({"zem_id": "123456"})", {}},
        {R"({"level": 9, "lives": "three", "coins": null, "id_name": 4})", {.level = 9}},
        {R"({"coins": 1e300, "pity_moves": -99999999999})",
         {.coins = INT_MAX, .pity_moves = INT_MIN}},
    };
    for (const auto& [text, expected] : cases) {
        FakeStorage storage;
        storage.files["_so.json"] = text;
        EXPECT_EQ(SaveRecord(storage).progress, expected) << text;
    }
}

TEST(SaveRecord, OneThatCannotBeParsedIsKeptUnderAnotherName) {
    // The last text is valid JSON but not an object, and it counts as damaged too.
    for (const std::string text : {R"({"level": 200, "coi)", "", "[200]"}) {
        FakeStorage storage;
        storage.files["_so.json"] = text;
        SaveRecord(storage).flush();
        EXPECT_EQ(storage.files.at("_so.json.damaged"), text);
        EXPECT_EQ(SaveRecord(storage).progress, Progress{});
    }
}

TEST(SaveRecord, ARefusedWriteIsMadeGoodByTheNextFlush) {
    FakeDevice device;
    save_progress(device, {.level = 4});
    SaveRecord record(device.storage);
    record.progress.level = 5;
    record.progress.first_name = "not UTF-8: \xFF";
    // The refused flush must not mark the record as saved, since the second flush follows no
    // further change and still has to write level 5.
    device.storage.refusing = true;
    record.flush();
    EXPECT_EQ(saved_progress(device).level, 4);

    device.storage.refusing = false;
    record.flush();
    EXPECT_EQ(saved_progress(device).level, 5);
}

TEST(Economy, EveryChangeIsSavedMirroredAndShownAndNothingOverflows) {
    FakeDevice device;
    // Adding 30 stops at INT_MAX instead of wrapping, and charging 7 then leaves 2147483640. The 9
    // lives set directly come out as 5.
    save_progress(device, {.coins = INT_MAX - 1});
    Shell shell(device);
    shell.game.top_bar.show();
    shell.player.wait(1s);

    shell.game.economy.add_coins(30);
    shell.game.player.lives = 9;
    shell.game.economy.charge_coins(7);
    const Progress expected{.lives = 5, .coins = INT_MAX - 7};
    EXPECT_EQ(saved_progress(device), expected);
    EXPECT_EQ(shell.mirrored.back(), expected);
    EXPECT_TRUE(shell.player.reads("2147483640"));
}

TEST(Worlds, AFinishedGameStaysInTheLastOne) {
    for (const auto& [level, world] :
         {std::pair{1, 1}, {31, 1}, {32, 2}, {236, 8}, {237, 9}, {270, 9}, {INT_MAX, 9}})
        EXPECT_EQ(world_of(level), world) << level;
}

}  // namespace
}  // namespace zibbo::test
