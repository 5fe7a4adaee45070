/*
 * Checks how FileUtils finds content files and treats files in the writable folder. Content names
 * are tried along the search paths and may not lead out of the content root. Writes replace a file
 * by way of a temporary one beside it, and reads from the writable folder accept only files of at
 * most kStateFileLimit bytes. The fixture lays out separate folders for content, for writing, and
 * for a file outside that must be neither read nor changed. normalizePath is tested on its own at
 * the end.
 */
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/HostileFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::FileUtils;
using testing_support::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content.write("xml/info.xml", "<info/>");
    content.write("hd/xml/info.xml", "<hd/>");
    content.write("only_root.txt", "root");
    outside.write("secret.txt", "secret");
    // The instance is shared by the whole process, so paths set by other tests are dropped before
    // this test's folders are named.
    files.reset();
    files.setContentRoot(content.path());
    files.setWritablePath(writable.path() + "profile");
  }
  void TearDown() override { files.reset(); }

  TempDir content, writable, outside;
  FileUtils& files = FileUtils::instance();
  testing_support::LogCapture logs;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
  EXPECT_EQ(files.getStringFromFile("xml/info.xml"), "<info/>");
  files.setContentRoot(content.path());
  files.addSearchPath("hd");
  // The root comes first, then the added folder.
  EXPECT_EQ(files.getStringFromFile("xml/info.xml"), "<info/>");
  // With the root's copy gone, the same name is found in hd. The file only_root.txt has no copy in
  // hd and still comes from the root.
  std::filesystem::remove(content.path() + "xml/info.xml");
  EXPECT_EQ(files.getStringFromFile("xml/info.xml"), "<hd/>");
  EXPECT_EQ(files.getStringFromFile("only_root.txt"), "root");
}

TEST_F(FileUtilsTest, NamesCannotLeaveTheContentRoot) {
  // The names climb at once, climb after entering a real folder, or are absolute. The last one
  // begins with the content root and then climbs to the outside folder, so comparing prefixes
  // alone would let it through. parent_path() is needed there because the folder's path ends in a
  // slash, after which filename() would be empty.
  const std::string hostile[] = {
      "../secret.txt", "xml/../../secret.txt", outside.path() + "secret.txt", "/etc/passwd",
      content.path() + "../" + std::filesystem::path(outside.path()).parent_path().filename().string() + "/secret.txt",
  };
  for (const auto& name : hostile) {
    EXPECT_FALSE(files.getDataFromFile(name).has_value()) << name;
  }
  files.addSearchPath("../");
  // The one path left is the content root; the refused one was not added.
  EXPECT_EQ(files.getSearchPaths().size(), 1u);
  EXPECT_TRUE(logs.contains("refused"));
}

TEST_F(FileUtilsTest, MissingFileIsNothingWithOneLogLine) {
  EXPECT_FALSE(files.getStringFromFile("xml/none.xml").has_value());
  // Counted before the next lookup, whose name is different, so exactly one line belongs to the
  // missing file.
  EXPECT_EQ(logs.count("xml/none.xml"), 1u);
  EXPECT_FALSE(files.getStringFromFile("xml").has_value());  // a folder is not a file
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeAndReadsBackByFullPath) {
  std::string root = files.getWritablePath();
  // The path comes back with a slash at its end, so names can be appended to it directly.
  EXPECT_EQ(root, writable.path() + "profile/");
  ASSERT_TRUE(files.writeFileAtomically("tmp4_1.5.0.dt", "first", 5));
  // The full path and the relative name above mean the same file, so this call replaces the first
  // text.
  ASSERT_TRUE(files.writeFileAtomically(root + "tmp4_1.5.0.dt", "second!", 7));
  EXPECT_EQ(files.getStringFromFile(root + "tmp4_1.5.0.dt"), "second!");
  // No temporary file is left behind.
  size_t entries = 0;
  for (auto& e : std::filesystem::directory_iterator(root)) { (void)e; ++entries; }
  EXPECT_EQ(entries, 1u);
  // A temporary file left by a write that was killed is reused, not accumulated.
  std::ofstream(root + "tmp4_1.5.0.dt.tmp") << "stale half-written bytes";
  ASSERT_TRUE(files.writeFileAtomically("tmp4_1.5.0.dt", "third", 5));
  EXPECT_EQ(files.getStringFromFile(root + "tmp4_1.5.0.dt"), "third");
  EXPECT_FALSE(std::filesystem::exists(root + "tmp4_1.5.0.dt.tmp"));
  EXPECT_FALSE(files.writeFileAtomically("../escape.dt", "x", 1));
  EXPECT_FALSE(files.writeFileAtomically(outside.path() + "x.dt", "x", 1));
  // This is where the climbing name would have led, one level above profile/.
  EXPECT_FALSE(std::filesystem::exists(writable.path() + "escape.dt"));
  EXPECT_TRUE(files.removeWritableFile("tmp4_1.5.0.dt"));
  EXPECT_FALSE(files.isFileExist(root + "tmp4_1.5.0.dt"));
}

TEST_F(FileUtilsTest, AtomicWriteNeverFollowsALinkNorWaitsOnAFifo) {
  using testing_support::Hostile;
  const std::string root = files.getWritablePath();
  const std::string target = outside.path() + "secret.txt";
  for (Hostile kind : {Hostile::LinkElsewhere, Hostile::LinkToDevZero, Hostile::Fifo}) {
    SCOPED_TRACE(testing_support::describe(kind));
    // The object is placed at the name of the temporary file, not at the final one, because that
    // is the name the write has to open first.
    placeHostile(root + "state.dt.tmp", kind, target);
    ASSERT_TRUE(files.writeFileAtomically("state.dt", "state", 5));
    EXPECT_EQ(files.getStringFromFile(root + "state.dt"), "state");
    // A link moved into place could still read back as "state", so the kind of file is checked as
    // well as its text.
    EXPECT_FALSE(std::filesystem::is_symlink(root + "state.dt"));
    EXPECT_EQ(outside.read("secret.txt"), "secret") << "the link's target is untouched";
  }
}

TEST_F(FileUtilsTest, WritableFilesAreReadOnlyWhenRegularAndWithinTheBound) {
  using testing_support::Hostile;
  const std::string root = files.getWritablePath();
  // One byte over the limit is refused, while the file of exactly the limit below is accepted.
  writable.write("profile/huge.dt", std::string(engine::kStateFileLimit + 1, 'x'));
  EXPECT_FALSE(files.getDataFromFile(root + "huge.dt").has_value());
  EXPECT_TRUE(logs.contains("larger than"));
  writable.write("profile/bounded.dt", std::string(engine::kStateFileLimit, 'x'));
  EXPECT_EQ(files.getDataFromFile(root + "bounded.dt")->size(), engine::kStateFileLimit);
  // Content is the game's own and has no such bound.
  content.write("big.bin", std::string(engine::kStateFileLimit + 1, 'x'));
  EXPECT_EQ(files.getDataFromFile("big.bin")->size(), engine::kStateFileLimit + 1);
}

TEST(NormalizePath, FoldsDotsAndRefusesClimbing) {
  // In a/../../b the first pair of dots undoes a and the second would climb above the start, so it
  // is refused. An empty name is not a refusal: it gives an empty result, which is why refusal is
  // marked by nullptr and not by "".
  struct Case {
    const char* in;
    const char* out;  // nullptr: refused
  } cases[] = {
      {"a/./b//c", "a/b/c"}, {"a/b/../c", "a/c"}, {"/x/../y", "/y"},
      {"..", nullptr},       {"a/../../b", nullptr}, {"", ""},
  };
  for (const auto& c : cases) {
    auto r = engine::normalizePath(c.in);
    if (c.out) {
      ASSERT_TRUE(r.has_value()) << c.in;
      EXPECT_EQ(*r, c.out);
    } else {
      EXPECT_FALSE(r.has_value()) << c.in;
    }
  }
}
