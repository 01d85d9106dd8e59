/*
 * Drives JsonSerializer through real files and through documents parsed in memory, and compares
 * both the values and the exact lines it prints. The file tests run in a fixture that makes a
 * scratch folder the current directory, because the paths used are relative. Reading goes Open,
 * Parse, Close; writing goes OpenForWrite, BeginWrite, the nested Start, Write and End calls,
 * Close, and then LastWriteSucceeded. GoogleTest allows one stdout capture at a time, so a capture
 * is fetched before the next begins.
 */
#include "data/JsonSerializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

/// Runs a test inside a scratch folder with its own "Source Files/Assets/Json File/", so that
/// the files a test writes never appear in the game's asset tree (other tests read that tree).
class JsonSerializerTest : public ::testing::Test {
 protected:
  // The folders come before the first Write, since an output stream creates a file but no folders,
  // and the directory change comes before it because the path is relative. The process id in the
  // name keeps test programs running side by side apart.
  void SetUp() override {
    previous = fs::current_path();
    root = fs::temp_directory_path() / ("critter-serializer-" + std::to_string(getpid()));
    fs::create_directories(root / "Source Files" / "Assets" / "Json File");
    fs::current_path(root);
    Write("windows", R"({"Width": 1280})");
  }
  void TearDown() override {
    // Leaves the scratch folder before deleting it, so that the next test's current_path does not
    // ask for a directory that is gone.
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  static void Write(const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // following Open sees all of the text.
    std::ofstream(JsonSerializer::PathFor(name)) << text;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(JsonSerializer::PathFor(name));
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  fs::path previous;
  fs::path root;
};

TEST_F(JsonSerializerTest, OpenPrintsThePathFirst) {
  JsonSerializer serializer;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(serializer.Open("windows"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Source Files/Assets/Json File/windows.json\n");
  EXPECT_TRUE(serializer.Parse());
  EXPECT_TRUE(serializer.document.IsObject());
  serializer.Close();
}

TEST_F(JsonSerializerTest, AMissingFileIsNamedDirectlyBeforeCannotBeOpened) {
  JsonSerializer serializer;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(serializer.Open("NoSuchLevel"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Source Files/Assets/Json File/NoSuchLevel.json\nNoSuchLevelcannot be opened.\n");
  EXPECT_EQ(serializer.file, nullptr);
}

TEST_F(JsonSerializerTest, TextsThatAreNotJsonCannotBeParsed) {
  for (const char* text : {"{", "", "[1, 2", "{\"a\": }", "\xFF\xFE", "{\"a\": 1} trailing"}) {
    Write("bad", text);
    JsonSerializer serializer;
    ASSERT_TRUE(serializer.Open("bad"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(serializer.Parse()) << text;
    const std::string output = testing::internal::GetCapturedStdout();
    // rfind from position 0 can match only at the start, so this is a prefix check that lets
    // details follow the first line.
    EXPECT_EQ(output.rfind("Cannot be parsed.\n", 0), 0u) << output;
    serializer.Close();
    serializer.Close();  // closed once, whatever the caller does next
    EXPECT_EQ(serializer.file, nullptr);
  }
}

TEST_F(JsonSerializerTest, ReadingAFileAgainTakesNoMoreMemory) {
  std::string level = R"({"objects": [)";
  for (int i = 0; i < 200; ++i) {
    level += std::string(i ? "," : "") + R"({"name": "Platform)" + std::to_string(i) +
             R"(", "position": [1.5, 2.5, 0]})";
  }
  Write("level", level + "]}");
  JsonSerializer serializer;
  std::size_t firstRead = 0;
  testing::internal::CaptureStdout();
  for (int read = 0; read < 20; ++read) {
    ASSERT_TRUE(serializer.Open("level"));
    ASSERT_TRUE(serializer.Parse());
    serializer.Close();
    ASSERT_EQ(serializer.document["objects"].Size(), 200u);
    // Size is the number of bytes the document's pool allocator has handed out. A Parse that kept
    // the previous read's values would make it grow with each round, so every read must match the
    // first.
    const std::size_t used = serializer.document.GetAllocator().Size();
    if (read == 0) firstRead = used;
    EXPECT_EQ(used, firstRead) << "read " << read + 1;
  }
  testing::internal::GetCapturedStdout();
}

TEST(JsonSerializer, ValueReadersTakeWhatTheyNeed) {
  rapidjson::Document d;
  d.Parse(R"({"v": [1, 2.5, -3], "four": [1, 2, 3, 4], "short": [1, 2], "i": 7, "f": 0.25,
              "s": "Rooster", "mixed": [1, "x", 3]})");
  const Vec3 v = JsonSerializer::ReadVec3(d["v"]);
  EXPECT_EQ(v, Vec3(1.0f, 2.5f, -3.0f));
  // Extra elements are ignored, while a short array or one wrong element gives the default Vec3 as
  // a whole, not the part that could be read.
  EXPECT_EQ(JsonSerializer::ReadVec3(d["four"]), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(JsonSerializer::ReadVec3(d["short"]), Vec3());
  EXPECT_EQ(JsonSerializer::ReadVec3(d["mixed"]), Vec3());
  EXPECT_EQ(JsonSerializer::ReadInt(d["i"]), 7);
  EXPECT_EQ(JsonSerializer::ReadInt(d["f"]), 0);
  // A whole number is accepted as a float, while 0.25 read as an integer gives 0.
  EXPECT_EQ(JsonSerializer::ReadFloat(d["i"]), 7.0f);
  EXPECT_EQ(JsonSerializer::ReadFloat(d["f"]), 0.25f);
  EXPECT_EQ(JsonSerializer::ReadString(d["s"]), "Rooster");
  EXPECT_EQ(JsonSerializer::ReadString(d["i"]), "");
}

TEST(JsonSerializer, MemberReadersReportAMissingOrMistypedKeyInOneLine) {
  rapidjson::Document d;
  d.Parse(R"({"Width": "wide", "Height": 720, "gravity": 1e300})");
  struct Case {
    const char* key;
    const char* line;  // empty: read fine
  };
  // A value the document does not hold, so that the check after the failed read shows out was left
  // untouched.
  std::int32_t out = 99;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(JsonSerializer::ReadIntMember(d, "Width", out, "windows.json"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "windows.json: key \"Width\" is missing or not an integer\n");
  EXPECT_EQ(out, 99);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(JsonSerializer::ReadIntMember(d, "Depth", out, "windows.json"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "windows.json: key \"Depth\" is missing or not an integer\n");
  EXPECT_TRUE(JsonSerializer::ReadIntMember(d, "Height", out, "windows.json"));
  EXPECT_EQ(out, 720);
  // 1e300 is a valid double but far above the largest float, about 3.4e38. It has to be read
  // without turning into infinity.
  float big = 0.0f;
  EXPECT_TRUE(JsonSerializer::ReadFloatMember(d, "gravity", big, "physics.json"));
  EXPECT_TRUE(std::isfinite(big));
  std::string s;
  // An array has no members to look up, so the reader must report the same kind of line instead of
  // searching it.
  rapidjson::Document notObject;
  notObject.Parse("[1]");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(JsonSerializer::ReadStringMember(notObject, "Windows Title", s, "w"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "w: key \"Windows Title\" is missing or not a string\n");
}

TEST_F(JsonSerializerTest, FloatsAreWrittenInTheirShortestRoundTripForm) {
  struct Case {
    float value;
    const char* text;
  };
  // 0.1f is not exactly 0.1: widened to a double it needs 0.10000000149011612 to read back as the
  // same number. Values such as 0.5 and -3.25 are exact in binary and stay short, and whole
  // numbers keep a .0.
  const Case cases[] = {
      {0.1f, "0.10000000149011612"}, {0.5f, "0.5"}, {100.0f, "100.0"},
      {2.0f, "2.0"},                 {-3.25f, "-3.25"},
  };
  JsonSerializer writer;
  ASSERT_TRUE(writer.OpenForWrite("floats"));
  ASSERT_TRUE(writer.BeginWrite());
  writer.StartObject();
  writer.WriteKey("values");
  writer.StartArray();
  for (const Case& c : cases) writer.WriteFloat(c.value);
  writer.EndArray();
  writer.WriteKey("v");
  writer.WriteVec3({0.1f, 2.0f, -1.5f});
  writer.WriteKey("i");
  writer.WriteInt(-7);
  writer.WriteKey("s");
  writer.WriteString("Sheep \"2\"");
  writer.EndObject();
  writer.Close();
  EXPECT_TRUE(writer.LastWriteSucceeded());

  const std::string text = Read("floats");
  for (const Case& c : cases) {
    // Eight spaces are two levels of four, for an element of an array inside the root object.
    EXPECT_NE(text.find(std::string("        ") + c.text), std::string::npos) << c.text << "\n" << text;
  }
  EXPECT_EQ(text.rfind("{\n    \"values\": [\n        0.10000000149011612,\n", 0), 0u) << text;

  // And back: every float reads as itself.
  JsonSerializer reader;
  ASSERT_TRUE(reader.Open("floats"));
  ASSERT_TRUE(reader.Parse());
  const rapidjson::Value& values = reader.document["values"];
  ASSERT_EQ(values.Size(), std::size(cases));
  for (rapidjson::SizeType i = 0; i < values.Size(); ++i) {
    EXPECT_EQ(JsonSerializer::ReadFloat(values[i]), cases[i].value);
  }
  EXPECT_EQ(JsonSerializer::ReadVec3(reader.document["v"]), Vec3(0.1f, 2.0f, -1.5f));
  EXPECT_EQ(JsonSerializer::ReadString(reader.document["s"]), "Sheep \"2\"");
  reader.Close();
}

TEST_F(JsonSerializerTest, AFailedWriteOpenPrintsTheErrorNumber) {
  JsonSerializer writer;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(writer.OpenForWrite("no/such/folder/level"));
  const std::string output = testing::internal::GetCapturedStdout();
  // The number depends on the system, so only the text before it is compared.
  EXPECT_EQ(output.rfind("fopen failed errno: ", 0), 0u) << output;
}

}  // namespace
