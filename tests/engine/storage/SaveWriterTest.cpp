/*
 * Checks when queued saves reach the disk, both with a writer thread and without one. The
 * SaveWriter tests submit text for paths in a fresh TempFolder, force the writing with Pump,
 * Flush, FlushFile or the writer's destructor, then read the files back. The Storage tests open a
 * whole folder instead, to check who may write in it and which leftovers are removed when it is
 * opened.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/FaultyFileSystem.h"
#include "engine/storage/SaveWriter.h"
#include "engine/storage/Storage.h"
#include "engine/storage/TempFolder.h"

namespace eng {
namespace {

TEST(SaveWriter, WithoutAThreadNothingIsWrittenBeforeTheFrameEndsAndPendingSavesOfAFileMerge) {
    TempFolder folder;
    FaultyFileSystem calls;
    SaveWriter writer(false);
    writer.Submit(folder.File("a"), "1");
    writer.Submit(folder.File("a"), "2");
    writer.Submit(folder.File("b"), "x");
    EXPECT_FALSE(folder.Has("a"));
    writer.Pump();
    EXPECT_EQ(folder.Read("a"), "2");
    EXPECT_EQ(folder.Read("b"), "x");
    // Two submits for "a" give one commit, since "2" replaced the pending "1" before Pump, and "a"
    // keeps its place ahead of "b".
    EXPECT_EQ(calls.committed, (std::vector<std::string>{folder.File("a"), folder.File("b")}));
}

TEST(SaveWriter, WhatWasSubmittedIsOnDiskAfterFlushAndAfterTheWriterIsGone) {
    for (const bool threaded : {true, false}) {
        TempFolder folder;
        {
            SaveWriter writer(threaded);
            for (int i = 0; i <= 200; ++i)
                writer.Submit(folder.File("coins"), std::to_string(i));
            writer.Flush();
            EXPECT_EQ(folder.Read("coins"), "200") << "threaded " << threaded;
            // These two saves are left unflushed, so it is the writer's destructor at the end of
            // the block that must get them to disk. The folder is declared outside the block and
            // outlives the writer.
            writer.Submit(folder.File("coins"), "201");
            writer.Submit(folder.File("other"), "o");
        }
        EXPECT_EQ(folder.Read("coins"), "201") << "threaded " << threaded;
        EXPECT_EQ(folder.Read("other"), "o") << "threaded " << threaded;
    }
}

// Reading one file back waits for that file's save only.
TEST(SaveWriter, FlushingOneFileWritesItAndLeavesTheOthersWaiting) {
    for (const bool threaded : {true, false}) {
        TempFolder folder;
        SaveWriter writer(threaded);
        for (int i = 0; i <= 50; ++i) {
            writer.Submit(folder.File("settings"), "s" + std::to_string(i));
            writer.Submit(folder.File("profile"), std::to_string(i));
        }
        writer.FlushFile(folder.File("profile"));
        EXPECT_EQ(folder.Read("profile"), "50") << "threaded " << threaded;
        // With a thread, settings may already have been written by now, so its absence can be
        // asserted only without one.
        if (!threaded) EXPECT_FALSE(folder.Has("settings")) << "still waiting for the frame's end";
        // No save was ever submitted for this path, so the call must return without waiting and
        // without creating the file.
        writer.FlushFile(folder.File("nothing"));
        EXPECT_FALSE(folder.Has("nothing"));
        writer.Flush();
        EXPECT_EQ(folder.Read("settings"), "s50") << "threaded " << threaded;
    }
}

TEST(SaveWriter, AFailingWriteWarnsOncePerFileAndTheNextGoodOneLands) {
    Log::SetEcho(false);
    Log::Clear();
    TempFolder folder;
    // A regular file called plain means plain/a has no folder to be created in, so each write to
    // it fails.
    folder.Write("plain", "x");
    SaveWriter writer(false);
    for (int i = 0; i < 3; ++i) {
        writer.Submit(folder.File("plain/a"), "1");
        writer.Pump();
    }
    writer.Submit(folder.File("a"), "ok");
    writer.Pump();
    EXPECT_EQ(writer.failures(), 3);
    // Three failures are counted but share one log line, and the good save adds none. ASSERT ends
    // the test on a wrong count because the next check reads element 0.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(folder.File("plain/a")), std::string::npos) << Log::Lines()[0];
    EXPECT_EQ(folder.Read("a"), "ok");
    Log::SetEcho(true);
}

TEST(SaveWriter, TellsOfEachFileOnlyOnceItIsInPlace) {
    for (const bool threaded : {true, false}) {
        TempFolder folder;
        folder.Write("plain", "x");
        std::vector<std::string> committed;
        std::vector<std::string> onDiskWhenTold;
        SaveWriter writer(threaded);
        // The hook reads the file at the moment it is told of it, so a hook run too early would
        // record something other than "7".
        writer.SetOnCommitted([&](const std::string& path) {
            committed.push_back(path);
            onDiskWhenTold.push_back(folder.Read("coins"));
        });
        writer.Submit(folder.File("coins"), "7");
        writer.Submit(folder.File("plain/a"), "fails: plain is a file");
        writer.Pump();
        writer.Flush();
        EXPECT_EQ(committed, (std::vector<std::string>{folder.File("coins")})) << "threaded " << threaded;
        EXPECT_EQ(onDiskWhenTold, (std::vector<std::string>{"7"})) << "threaded " << threaded;
    }
}

TEST(Storage, ASecondGameOnTheSameFolderPlaysWithoutSavingAndSaysSo) {
    Log::SetEcho(false);
    Log::Clear();
    TempFolder folder;
    const SerialRecord first{"UserData", {{"coin", 1}}};
    const SerialRecord second{"UserData", {{"coin", 2}}};
    Storage owner(folder.Path());
    {
        Storage intruder(folder.Path());
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines()[0].find("another game"), std::string::npos) << Log::Lines()[0];
        EXPECT_TRUE(owner.profiles().Save(first, "user_data"));
        EXPECT_FALSE(intruder.profiles().Save(second, "user_data"));
        intruder.settings().SetInt("music", 1);
        EXPECT_FALSE(intruder.settings().Save());
    }
    owner.Flush();
    // A new store reads what is on disk and not what owner holds in memory. Finding coin 1 shows
    // that the refused coin 2 never replaced it.
    EXPECT_EQ(ProfileFileStore(folder.Path()).Load("user_data"), first);
    EXPECT_FALSE(folder.Has(KeyValueStore::kFileName));
    Log::SetEcho(true);
}

TEST(Storage, TheHolderOfTheFolderClearsTempFilesACrashLeftBehind) {
    TempFolder folder;
    folder.Write("user_data.voP.tmp-123-0", "half a save");
    folder.Write("notes.txt", "mine");
    { Storage storage(folder.Path()); }
    EXPECT_FALSE(folder.Has("user_data.voP.tmp-123-0"));
    EXPECT_TRUE(folder.Has("notes.txt"));
}

}  // namespace
}  // namespace eng
