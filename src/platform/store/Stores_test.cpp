/*
 * Checks the preference and credential stores directly on files, then the static facades over them
 * through whole engines. The store tests share a fixture whose engine supplies a temporary folder,
 * and they prove what reached the disk by opening a second store on the same path. Inner blocks
 * matter here: the end of a block closes a store without saving, or ends an engine and its folder,
 * before the next step looks at the result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/store/CredentialStore.h"
#include "platform/store/Credentials.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PreferenceStore.h"
#include "platform/testing/TestEngine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Reads the raw bytes in binary mode, so a search sees what is on disk and not what the store
// would report. A file that cannot be opened gives an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StoreTest : public ::testing::Test {
  protected:
    // The same path on every call within a test, so a store opened later reads what an earlier one
    // saved.
    fs::path file() { return fs::path(engine_.dataPath()) / "store.sqlite"; }
    static unsigned Mode(const fs::path& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        // The mask drops the file type bits and keeps the permissions, so a regular file of mode
        // 0600 compares equal to 0600.
        return st.st_mode & 0777;
    }
    testing::TestEngine engine_;  // for its temporary folder
};

TEST_F(StoreTest, ValuesKeepTheirKind) {
    PreferenceStore s(file());
    s.SetString("name", "Ann");
    s.SetInt("level", -7);
    s.SetFloat("volume", 0.25f);
    EXPECT_EQ(s.GetString("name"), "Ann");
    EXPECT_EQ(s.GetInt("level"), -7);
    EXPECT_EQ(s.GetFloat("volume"), 0.25f);
    // Another kind than the key holds gives the default.
    EXPECT_EQ(s.GetInt("name", 5), 5);
    EXPECT_EQ(s.GetString("level", "none"), "none");
    EXPECT_EQ(s.GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
    s.SetInt("name", 3);  // a set of another kind replaces the value
    EXPECT_EQ(s.GetInt("name"), 3);
    // The old text does not survive beside the number: the key now holds an Int, so the text
    // getter falls back to its default.
    EXPECT_EQ(s.GetString("name"), "");
}

TEST_F(StoreTest, OnlySavedChangesReachTheFile) {
    {
        PreferenceStore s(file());
        s.SetString("saved", "1");
        // A quote and SQL words in a key must be stored as plain data; the lookup after reopening
        // shows that the key and the table both survived.
        s.SetString("'; DROP TABLE entries; --", "quoted");
        s.Save();
        s.SetString("unsaved", "2");
        // This delete is pending like the set before it, so the reopened store must still give
        // "1".
        s.DeleteKey("saved");
        EXPECT_TRUE(s.HasKey("unsaved"));
        EXPECT_FALSE(s.HasKey("saved"));
        EXPECT_TRUE(s.HasUnsavedChanges());
    }  // gone without a save, as in a crash
    PreferenceStore s(file());
    EXPECT_EQ(s.GetString("saved"), "1");
    EXPECT_FALSE(s.HasKey("unsaved"));
    EXPECT_EQ(s.GetString("'; DROP TABLE entries; --"), "quoted");
    s.DeleteKey("saved");
    s.Save();
    // The temporary store loads from the file, so this checks the saved delete and not the memory
    // of s.
    EXPECT_FALSE(PreferenceStore(file()).HasKey("saved"));
}

TEST_F(StoreTest, DeleteAllThenSetSavesOnlyTheNewKeys) {
    {
        PreferenceStore s(file());
        for (int i = 0; i < 50; ++i) s.SetInt("k" + std::to_string(i), i);
        s.Save();
        s.DeleteAll();
        // k7 was among the 50 saved keys, so this also checks the order within the commit: the
        // clear must come before the new value, or 70 would be lost.
        s.SetInt("k7", 70);
        EXPECT_EQ(s.Count(), 1u);
        s.Save();
        EXPECT_FALSE(s.HasUnsavedChanges());
    }
    PreferenceStore s(file());
    EXPECT_EQ(s.Count(), 1u);
    EXPECT_EQ(s.GetInt("k7"), 70);
}

TEST_F(StoreTest, AFileThatIsNoDatabaseIsSetAsideAndANewOneMade) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // store opens the file.
    std::ofstream(file()) << "this is not a database, it is a text file of some length............";
    PreferenceStore s(file());
    EXPECT_EQ(s.Count(), 0u);
    s.SetString("k", "v");
    s.Save();
    EXPECT_TRUE(fs::exists(file().string() + ".corrupt"));
    EXPECT_EQ(PreferenceStore(file()).GetString("k"), "v");
}

TEST_F(StoreTest, CredentialFilesAreOwnerOnlyAndKeepNoDeletedSecret) {
    fs::path path = fs::path(engine_.dataPath()) / "secrets.sqlite";
    // Makes an empty file first, so that the store meets an existing file with its own mode
    // instead of creating one.
    std::ofstream(path).close();
    ::chmod(path.c_str(), 0644);  // a file left readable by others is narrowed when opened
    {
        CredentialStore s(path);
        s.SetString("77glixToken", "secret-token-abcdef");
        s.Save();
        EXPECT_EQ(Mode(path), 0600u);
        for (const char* suffix : {"-wal", "-shm"}) {
            // The side files need not exist at this moment; their mode is checked only when they
            // do.
            if (fs::exists(path.string() + suffix)) {
                EXPECT_EQ(Mode(path.string() + suffix), 0600u) << suffix;
            }
        }
        // Opened while s still holds the file, so the saved value must be visible to a second
        // connection.
        EXPECT_EQ(CredentialStore(path).GetString("77glixToken"), "secret-token-abcdef");
        s.DeleteKey("77glixToken");
        s.SetString("other", "x");
        s.Save();
        // While the store is open, neither the file nor its journal holds the deleted secret.
        for (const char* suffix : {"", "-wal"}) {
            fs::path p = path.string() + suffix;
            if (fs::exists(p)) {
                EXPECT_EQ(Contents(p).find("secret-token-abcdef"), std::string::npos) << suffix;
            }
        }
    }
    EXPECT_FALSE(CredentialStore(path).HasKey("77glixToken"));
}

TEST(StoreFacades, EachEngineUsesItsOwnDataFolder) {
    std::string secretFolder;
    {
        testing::TestEngine t;
        PlayerPrefs::SetString("LoadInBootData", "{}");
        PlayerPrefs::SetInt("ZuduzUzevoBetLevel", 3);
        PlayerPrefs::Save();
        Credentials::SetString("77refreshToken", "refresh-secret-123");
        Credentials::Save();
        EXPECT_TRUE(fs::exists(fs::path(t.dataPath()) / "PlayerPrefs.sqlite"));
        // Searches the raw preference file, since a credential written to the wrong store would
        // show up there.
        EXPECT_EQ(Contents(fs::path(t.dataPath()) / "PlayerPrefs.sqlite").find("refresh-secret-123"),
                  std::string::npos);
        PlayerPrefs::SetString("unsaved at quit", "kept");  // saved when the engine closes
        // Closes the engine but leaves t alive, so the data folder still exists for the two stores
        // opened next; it goes at the end of the block.
        t.Shutdown();
        EXPECT_EQ(PreferenceStore(fs::path(t.dataPath()) / "PlayerPrefs.sqlite").GetString("unsaved at quit"), "kept");
        EXPECT_EQ(CredentialStore(fs::path(t.dataPath()) / "Credentials.sqlite").GetString("77refreshToken"),
                  "refresh-secret-123");
    }
    // A second engine gets a new temporary folder, so finding either key here would mean that a
    // store outlived its engine.
    testing::TestEngine fresh;
    EXPECT_FALSE(PlayerPrefs::HasKey("LoadInBootData"));
    EXPECT_FALSE(Credentials::HasKey("77refreshToken"));
    PlayerPrefs::SetFloat("f", 2.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
}

}  // namespace
}  // namespace platform
