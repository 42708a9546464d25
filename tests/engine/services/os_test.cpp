#include "engine/services/os.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "engine/services/storage.h"
#include "engine/services/test_services.h"
#include "engine/services/uuid.h"
#include "scoped_env.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The third group starts with the version digit 4, and the fourth with 8, 9, a or b, the digits
// whose top two bits are 10.
const std::regex kUuidV4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

TEST(OsTest, UuidsAreVersionFour) {
  EXPECT_EQ(format_uuid_v4(0, 0), "00000000-0000-4000-8000-000000000000");
  EXPECT_EQ(format_uuid_v4(~0ull, ~0ull), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  // Only the version and variant bits are replaced: cdef becomes 4def, and fedc becomes bedc
  // because the top bits 11 of f turn into 10.
  EXPECT_EQ(format_uuid_v4(0x0123456789abcdefull, 0xfedcba9876543210ull), "01234567-89ab-4def-bedc-ba9876543210");
  const std::string a = random_uuid_v4();
  EXPECT_TRUE(std::regex_match(a, kUuidV4)) << a;
  EXPECT_NE(a, random_uuid_v4());

  RecordingOs first;
  RecordingOs second;
  const std::string u = first.new_uuid();
  EXPECT_TRUE(std::regex_match(u, kUuidV4)) << u;
  EXPECT_EQ(u, second.new_uuid());  // a fixed seed in tests
  EXPECT_NE(u, first.new_uuid());
  EXPECT_EQ(first.uuids_given().size(), 2u);
}

TEST(OsTest, DeviceIdIsMadeOnceAndKept) {
  TempFolder temp;
  Storage storage(temp.path());
  std::string id;
  {
    // The block ends this SystemOs, so the next one can get the id only from storage and not from
    // memory.
    SystemOs os(storage, {});
    id = os.device_id();
    EXPECT_TRUE(std::regex_match(id, kUuidV4)) << id;
    EXPECT_EQ(os.device_id(), id);
  }
  EXPECT_EQ(SystemOs(storage, {}).device_id(), id);  // the next run reads it back

  ASSERT_EQ(storage.write(SystemOs::kDeviceIdFile, "garbage \xff\n"), StorageStatus::Ok);
  const std::string replaced = SystemOs(storage, {}).device_id();
  EXPECT_TRUE(std::regex_match(replaced, kUuidV4)) << replaced;
  // The new id must replace the bad contents on disk, or each run would make another one.
  EXPECT_EQ(storage.read(SystemOs::kDeviceIdFile).bytes, replaced);
}

TEST(OsTest, QuitIsHandedToTheOwner) {
  TempFolder temp;
  Storage storage(temp.path());
  int quits = 0;
  SystemOs os(storage, [&quits] { ++quits; });
  os.request_quit();
  EXPECT_EQ(quits, 1);
}

TEST(OsTest, OnlyWebAndMailLinksAreOpenable) {
  const struct {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://creepline.example/store", true},
      {"http://creepline.example/", true},
      {"mailto:support@creepline.example?subject=Account%20suspended", true},
      {"file:///etc/passwd", false},
      {"-h", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"https://example.com/\nsecond line", false},
      {"HTTPS://upper.example", false},
  };
  // A good prefix is not enough, as the link with a line break shows, and the scheme is matched
  // case-sensitively.
  for (const auto& c : cases) EXPECT_EQ(is_openable_link(c.url), c.ok) << c.url;
}

TEST(OsTest, LinkReachesTheOpenerAsOneArgumentWithoutAShell) {
  TempFolder temp;
  const fs::path bin = temp.path() / "bin";
  fs::create_directory(bin);
  const fs::path out = temp.path() / "args.txt";
  {
    // The block closes the script before it is run, so its text is complete on disk.
    std::ofstream script(bin / "xdg-open");
    // Writes the argument count and the first argument to a temporary name and then renames it, so
    // the loop waiting for args.txt never reads half a file.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
           << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  testing::ScopedEnv env;
  // The folder goes in front, so this xdg-open is found first, while the old PATH still finds mv
  // for the script.
  env.set("PATH", bin.string() + ":" + (std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin"));

  Storage storage(temp.path() / "data");
  SystemOs os(storage, {});
  // A shell would split this at the space and the semicolon and run touch. The count of 1 and the
  // absent file show that none did.
  const std::string url = "https://creepline.example/a b;$(touch " + (temp.path() / "pwned").string() + ")&x='1'";
  EXPECT_TRUE(os.open_link(url));
  EXPECT_FALSE(os.open_link("file:///etc/passwd"));
  // The opener runs apart from the game; a generous deadline waits for it on a loaded machine too.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  std::ifstream result(out);
  std::stringstream text;
  text << result.rdbuf();
  EXPECT_EQ(text.str(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(temp.path() / "pwned"));
}

TEST(OsTest, RecordingOsWritesDownLinksAndQuits) {
  RecordingOs os;
  EXPECT_TRUE(os.open_link("https://creepline.example/terms"));
  EXPECT_FALSE(os.open_link("ftp://nowhere"));
  os.request_quit();
  // The refused link is written down too, so a test can see what was asked for and not only what
  // was allowed.
  EXPECT_EQ(os.opened_links(), (std::vector<std::string>{"https://creepline.example/terms", "ftp://nowhere"}));
  EXPECT_EQ(os.quit_requests(), 1);
  EXPECT_EQ(os.device_id(), "test-device-id");
}

}  // namespace
}  // namespace engine
