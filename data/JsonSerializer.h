#pragma once
// Access to the JSON files of the asset tree: a short name maps to
// "Source Files/Assets/Json File/<name>.json". Reading: Open, Parse, walk document, Close.
// Writing: OpenForWrite, BeginWrite, the writer calls of one root object, Close.
//
// Every file is outside input. The member readers below never let a missing key or a wrong type
// reach RapidJSON's assertions: they print one line naming the file and the key and give a default.
// Writes go to a temporary file of their own beside the target (data/SaveFile.h) that replaces it
// only once it is complete and on the disk, and the folder is synced before a save counts, so
// neither a failed save, nor two saves at once, nor a power cut after "saved" leaves a truncated
// or older file behind.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include "engine/Vec3.h"

class ProblemReport;

class Serializer {
 public:
  virtual ~Serializer() = default;
  virtual bool Parse() = 0;
  virtual void Close() = 0;
  virtual bool BeginWrite() = 0;
};

/// The writer's output: buffered writes to a file that keep the first failure's errno, which
/// stdio and RapidJSON's own file stream lose before anyone can read it.
class SaveStream {
 public:
  typedef char Ch;
  explicit SaveStream(std::FILE* file);
  SaveStream(const SaveStream&) = delete;
  SaveStream& operator=(const SaveStream&) = delete;
  void Put(char c) {
    if (used == sizeof buffer) Flush();
    buffer[used++] = c;
  }
  void Flush();
  /// errno of the first write that failed, 0 while none has.
  int Error() const { return error; }

 private:
  std::FILE* file;
  char buffer[65536];
  std::size_t used = 0;
  int error = 0;
};

class JsonSerializer : public Serializer {
 public:
  using Writer = rapidjson::PrettyWriter<SaveStream>;

  JsonSerializer();
  ~JsonSerializer() override;
  JsonSerializer(const JsonSerializer&) = delete;
  JsonSerializer& operator=(const JsonSerializer&) = delete;

  /// "Source Files/Assets/Json File/" + name + ".json".
  static std::string PathFor(const std::string& name);

  bool Open(const std::string& name);
  bool OpenForWrite(const std::string& name);
  /// The same for a file given by its whole path (the user's folders, scratch files). kind is
  /// what the file holds, as a failed save's line names it ("the settings could not be saved").
  bool OpenPath(const std::string& filePath);
  bool OpenPathForWrite(const std::string& filePath, const char* kind = "level");
  /// Writing into memory instead of a file (the editor keeps objects and levels as their level
  /// text to undo edits): after Close, WrittenText() holds the bytes a file would have held.
  bool OpenMemoryForWrite();
  const std::string& WrittenText() const { return memoryText; }
  /// Parses text that is not in a file; label names it in messages.
  bool ParseText(const std::string& text, const std::string& label);
  bool Parse() override;
  /// Closes the file once. After a write, the temporary file replaces the target only when the
  /// root object was ended and every byte reached the disk; otherwise one line names the file
  /// and the reason, the temporary file goes and the old file stays as it was.
  void Close() override;
  bool BeginWrite() override;

  /// True when the last write was completed and renamed over its target.
  bool LastWriteSucceeded() const { return lastWriteOk; }
  /// The path of the file opened last (for messages).
  const std::string& CurrentPath() const { return path; }
  /// text with bytes that are not printable ASCII (and the backslash) as \xNN, so whatever a file
  /// or a player typed stays one readable line and cannot drive the terminal (engine/Printable.h).
  static std::string Printable(const std::string& text);

  // Value readers: a value of the wrong type yields 0, 0.0f, "" or (0, 0, 0).
  static std::int32_t ReadInt(const rapidjson::Value& value);
  static float ReadFloat(const rapidjson::Value& value);
  static std::string ReadString(const rapidjson::Value& value);
  static Vec3 ReadVec3(const rapidjson::Value& value);

  // Member readers: true when object holds key with the right type; otherwise one line
  // "<where>: key "<key>" is missing or not <kind>" and out is left as it was. Given a report,
  // the line goes through it (and so names its file and counts towards its limit).
  static bool ReadIntMember(const rapidjson::Value& object, const char* key, std::int32_t& out,
                            const std::string& where, ProblemReport* report = nullptr);
  static bool ReadFloatMember(const rapidjson::Value& object, const char* key, float& out,
                              const std::string& where, ProblemReport* report = nullptr);
  static bool ReadStringMember(const rapidjson::Value& object, const char* key, std::string& out,
                               const std::string& where, ProblemReport* report = nullptr);
  static bool ReadVec3Member(const rapidjson::Value& object, const char* key, Vec3& out,
                             const std::string& where, ProblemReport* report = nullptr);
  /// Finds an array member, reporting like the readers above.
  static const rapidjson::Value* ArrayMember(const rapidjson::Value& object, const char* key,
                                             const std::string& where,
                                             ProblemReport* report = nullptr);

  // Writer helpers (after BeginWrite).
  void WriteKey(const char* key);
  void WriteInt(std::int32_t value);
  /// Written as the shortest decimal that reads back as the same double: 0.1f gives
  /// 0.10000000149011612, 2.0f gives 2.0.
  void WriteFloat(float value);
  /// Text that is not UTF-8 would make the file unreadable to the parser: it is not written, and
  /// the save then fails at Close, leaving the old file.
  void WriteString(const std::string& value);
  void WriteVec3(const Vec3& value);
  void StartObject();
  void EndObject();
  void StartArray();
  void EndArray();

  Writer* writer = nullptr;
  rapidjson::Document document;
  std::FILE* file = nullptr;

 private:
  void ReleaseWriter();

  void CloseMemory();

  std::unique_ptr<SaveStream> writeStream;
  std::string path;
  std::string tempPath;
  /// Holds the temporary file's lock from its creation until it has been renamed.
  int lockFd = -1;
  bool writing = false;
  /// What the file being written holds, for the failure lines.
  std::string writeKind = "level";
  bool toMemory = false;
  char* memoryBuffer = nullptr;
  std::size_t memorySize = 0;
  std::string memoryText;
  bool lastWriteOk = false;
  /// A string of the current write that is not UTF-8 (shown in Close's message).
  std::string badText;
  bool badTextSeen = false;
};
