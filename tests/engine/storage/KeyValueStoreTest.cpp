/*
 * Tests the settings store: typed values held in memory, read by Load from a JSON file and written
 * back by Save. Most checks go through the disk, by reloading with a second instance or by
 * planting file content by hand. Failures are judged by the values that remain, the files left in
 * the folder and the number of log lines.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TempFolder.h"

namespace eng {
namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    std::string SettingsPath() const { return temp_.File(KeyValueStore::kFileName); }
    // Builds a fresh store from the file, so what it returns was really saved and not just
    // remembered by the instance under test.
    KeyValueStore Reloaded() const {
        KeyValueStore store(SettingsPath());
        store.Load();
        return store;
    }

    TempFolder temp_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveANewInstance) {
    KeyValueStore store(SettingsPath());
    store.Load();
    store.SetInt("volume", -7);
    store.SetFloat("sensitivity", 0.35f);
    // The literal is split because a hex escape takes as many hex digits as follow: the "a" of
    // "ais" would otherwise be read as part of \xA7.
    store.SetString("language",
                    "fran\xC3\xA7"
                    "ais");
    store.SetInt("removed", 1);
    store.DeleteKey("removed");
    ASSERT_TRUE(store.Save());

    const KeyValueStore loaded = Reloaded();
    EXPECT_EQ(loaded.GetInt("volume"), -7);
    EXPECT_FLOAT_EQ(loaded.GetFloat("sensitivity"), 0.35f);
    EXPECT_EQ(loaded.GetString("language"),
              "fran\xC3\xA7"
              "ais");
    EXPECT_FALSE(loaded.HasKey("removed"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(KeyValueStoreTest, DeleteAllEmptiesTheFile) {
    KeyValueStore store(SettingsPath());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // DeleteAll changes memory only; the Save after it is what empties the file.
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Reloaded().HasKey("a"));
}

TEST_F(KeyValueStoreTest, WrongTypeOrOutOfRangeGivesTheDefault) {
    temp_.Write(KeyValueStore::kFileName,
                R"({"int": 3, "float": 2.5, "whole": 2.0, "text": "hi", "big": 99999999999,
                    "negative": -4, "flag": true, "none": null, "list": [1]})");
    const KeyValueStore store = Reloaded();

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Types are not converted: 3 is no float, and 2.0 is no int although it is whole. 99999999999
    // exceeds the 32-bit maximum of 2147483647, so it gives the default instead of a cut-off
    // number. The defaults -1 and "-" differ from the stored values, so a fallback can be
    // recognised.
    const Case cases[] = {
        {"int", 3, -1.0f, "-"},   {"float", -1, 2.5f, "-"},     {"whole", -1, 2.0f, "-"}, {"text", -1, -1.0f, "hi"},
        {"big", -1, -1.0f, "-"},  {"negative", -4, -1.0f, "-"}, {"flag", -1, -1.0f, "-"}, {"none", -1, -1.0f, "-"},
        {"list", -1, -1.0f, "-"}, {"absent", -1, -1.0f, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store.GetString(c.key, "-"), c.asString) << c.key;
    }
}

TEST_F(KeyValueStoreTest, MissingFileIsAnEmptyStoreAndNothingIsWrittenUntilAChange) {
    KeyValueStore store(SettingsPath());
    store.Load();
    EXPECT_FALSE(store.HasKey("anything"));
    // Having nothing to write counts as success, and no file is created.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(temp_.Has(KeyValueStore::kFileName));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(KeyValueStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    KeyValueStore store(SettingsPath());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // Changes the file behind the store's back as a marker: if the next Save wrote anything, the 2
    // would turn back into 1.
    temp_.Write(KeyValueStore::kFileName, R"({"a": 2})");

    store.SetInt("a", 1);  // same value: not a change
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Reloaded().GetInt("a"), 2);

    store.SetFloat("a", 1.0f);  // same number, other type: a change
    EXPECT_TRUE(store.Save());
    EXPECT_FLOAT_EQ(Reloaded().GetFloat("a"), 1.0f);
}

TEST_F(KeyValueStoreTest, UnusableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A cut-off object, two valid JSON texts that are not objects, an empty file and binary bytes:
    // all must be treated alike.
    const std::string contents[] = {"{\"a\": 1", "[1, 2]", "\"text\"", "", std::string("\0\xFF\x01", 3)};
    for (const std::string& content : contents) {
        Log::Clear();
        temp_.Write(KeyValueStore::kFileName, content);
        // Number 1 is taken and number 2 freed in each round, so the unusable file has to move to
        // .bad.2 without overwriting the older one.
        temp_.Write(std::string(KeyValueStore::kFileName) + ".bad.1", "older");
        temp_.Remove(std::string(KeyValueStore::kFileName) + ".bad.2");

        const KeyValueStore store = Reloaded();

        EXPECT_FALSE(store.HasKey("a")) << content;
        // The bad file is moved, not copied, so a later Save starts with a free name.
        EXPECT_FALSE(temp_.Has(KeyValueStore::kFileName)) << content;
        EXPECT_EQ(temp_.Read(std::string(KeyValueStore::kFileName) + ".bad.1"), "older") << "an older one is kept";
        EXPECT_EQ(temp_.Read(std::string(KeyValueStore::kFileName) + ".bad.2"), content);
        ASSERT_EQ(Log::Lines().size(), 1u) << content;
        EXPECT_NE(Log::Lines()[0].find(SettingsPath()), std::string::npos) << Log::Lines()[0];
    }
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsValuesAndWarnsOnce) {
    // A regular file where the folder should be defeats root as well.
    temp_.Write("plain", "x");
    const std::string path = temp_.File("plain/settings.json");
    KeyValueStore store(path);
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    // A new value makes the second Save try to write again; without a change it could succeed by
    // doing nothing.
    store.SetInt("b", 2);
    EXPECT_FALSE(store.Save());

    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetInt("b"), 2);
    // Two failed saves leave a single log line, so repeated saving cannot flood the log.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(path), std::string::npos) << Log::Lines()[0];
}

}  // namespace
}  // namespace eng
