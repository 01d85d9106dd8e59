#include "data/JsonSerializer.h"

#include "data/SaveFile.h"
#include "engine/Printable.h"
#include "engine/ProblemReport.h"
#include "engine/Utf8.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <iostream>

#include <rapidjson/error/en.h>
#include <rapidjson/filereadstream.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kReadBufferSize = 65536;
// Iterative parsing keeps deeply nested files from exhausting the stack; encoding validation
// turns text that is not UTF-8 into a parse error instead of strings the game cannot show.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

void ReportMember(const std::string& where, const char* key, const char* kind,
                  ProblemReport* report) {
  const std::string what = std::string("key \"") + key + "\" is missing or not " + kind;
  if (report) {
    report->Line(where + ":", what);
  } else {
    std::cout << ::Printable(where + ": " + what) << std::endl;
  }
}
/// fopen for reading, but a folder (which fopen opens, and then reads as an empty file) or a
/// pipe (whose open waits for a writer) is refused as a file that cannot be opened.
std::FILE* OpenForReading(const std::string& path) {
  struct stat seen {};
  if (stat(path.c_str(), &seen) == 0 && !S_ISREG(seen.st_mode)) {
    errno = S_ISDIR(seen.st_mode) ? EISDIR : EINVAL;
    return nullptr;
  }
  return std::fopen(path.c_str(), "r");
}
}  // namespace

std::string JsonSerializer::Printable(const std::string& text) { return ::Printable(text); }

SaveStream::SaveStream(std::FILE* file_) : file(file_) {}

void SaveStream::Flush() {
  if (used == 0) return;
  errno = 0;
  if (error == 0 && std::fwrite(buffer, 1, used, file) != used) error = errno != 0 ? errno : EIO;
  used = 0;
}

JsonSerializer::JsonSerializer() = default;

JsonSerializer::~JsonSerializer() {
  Close();
  ReleaseWriter();
}

std::string JsonSerializer::PathFor(const std::string& name) {
  return "Source Files/Assets/Json File/" + name + ".json";
}

bool JsonSerializer::Open(const std::string& name) {
  Close();
  path = PathFor(name);
  RemoveStaleSaveFiles(path);
  file = OpenForReading(path);
  std::cout << Printable(path) << std::endl;
  if (!file) {
    std::cout << Printable(name) << "cannot be opened." << std::endl;
    return false;
  }
  return true;
}

bool JsonSerializer::OpenPath(const std::string& filePath) {
  Close();
  path = filePath;
  RemoveStaleSaveFiles(path);
  file = OpenForReading(path);
  if (!file) {
    std::cout << Printable(path) << ": cannot be opened (" << std::strerror(errno) << ")"
              << std::endl;
    return false;
  }
  return true;
}

bool JsonSerializer::OpenForWrite(const std::string& name) { return OpenPathForWrite(PathFor(name)); }

bool JsonSerializer::OpenPathForWrite(const std::string& filePath, const char* kind) {
  Close();
  path = filePath;
  tempPath.clear();
  writeKind = kind ? kind : "level";
  lastWriteOk = false;
  badTextSeen = false;
  badText.clear();
  // Levels keep the line their tools have always printed; every other file names itself.
  auto refuse = [this](const char* what, int error) {
    if (writeKind == "level") {
      std::cout << "fopen failed errno: " << error << " (" << std::strerror(error) << ")"
                << std::endl;
    } else {
      std::cout << Printable(path) << ": the " << writeKind << " could not be saved (" << what
                << ": " << std::strerror(error) << "); the old file is unchanged" << std::endl;
    }
  };
  // The file is replaced rather than rewritten: a file its owner may not write stays as it is,
  // as an open for writing would have refused it, and the new file keeps the old one's mode.
  struct stat existing {};
  const bool exists = stat(path.c_str(), &existing) == 0;
  if (exists && access(path.c_str(), W_OK) != 0) {
    refuse("the file is not writable", errno);
    return false;
  }
  RemoveStaleSaveFiles(path);
  file = CreateSaveFile(path, tempPath, lockFd);
  if (!file) {
    refuse("the temporary file cannot be made", errno);
    return false;
  }
  if (exists) fchmod(fileno(file), existing.st_mode & 07777);
  writing = true;
  return true;
}

bool JsonSerializer::OpenMemoryForWrite() {
  Close();
  path = "(memory)";
  lastWriteOk = false;
  badTextSeen = false;
  badText.clear();
  memoryText.clear();
  file = open_memstream(&memoryBuffer, &memorySize);
  if (!file) {
    std::cout << "JsonSerializer: no memory stream (" << std::strerror(errno) << ")" << std::endl;
    return false;
  }
  writing = true;
  toMemory = true;
  return true;
}

bool JsonSerializer::ParseText(const std::string& text, const std::string& label) {
  Close();
  path = label;
  rapidjson::Document().Swap(document);
  document.Parse<kParseFlags>(text.data(), text.size());
  if (document.HasParseError()) {
    std::cout << Printable(path) << ": " << rapidjson::GetParseError_En(document.GetParseError())
              << " at offset " << document.GetErrorOffset() << std::endl;
    document.SetObject();
    return false;
  }
  return true;
}

void JsonSerializer::CloseMemory() {
  writing = false;
  toMemory = false;
  const bool complete = writer != nullptr && writer->IsComplete() && !badTextSeen;
  if (writeStream) writeStream->Flush();
  std::fclose(file);
  file = nullptr;
  memoryText.assign(memoryBuffer ? memoryBuffer : "", memoryBuffer ? memorySize : 0);
  std::free(memoryBuffer);
  memoryBuffer = nullptr;
  memorySize = 0;
  lastWriteOk = complete;
  ReleaseWriter();
}

bool JsonSerializer::Parse() {
  if (!file) {
    std::cout << "Cannot be parsed." << std::endl;
    return false;
  }
  char buffer[kReadBufferSize];
  rapidjson::FileReadStream stream(file, buffer, sizeof buffer);
  // A document's pool only grows: parsing into the old one would keep every earlier file (each
  // level load and rematch) in memory. A fresh document frees them; nothing points into them.
  rapidjson::Document().Swap(document);
  document.ParseStream<kParseFlags>(stream);
  if (document.HasParseError()) {
    std::cout << "Cannot be parsed." << std::endl;
    std::cout << Printable(path) << ": " << rapidjson::GetParseError_En(document.GetParseError())
              << " at offset " << document.GetErrorOffset() << std::endl;
    document.SetObject();
    return false;
  }
  return true;
}

void JsonSerializer::Close() {
  if (!file) return;
  if (!writing) {
    std::fclose(file);
    file = nullptr;
    return;
  }
  if (toMemory) {
    CloseMemory();
    return;
  }
  // A save counts only when every byte reached the disk; until then the old file stays.
  writing = false;
  // Only a finished document replaces the file: a write that never began, or whose root object
  // was never ended (a save cut short), leaves the old file.
  const char* failure = nullptr;
  int error = 0;
  auto fail = [&](const char* what) {
    if (failure) return;
    failure = what;
    error = errno;
  };
  if (writer == nullptr || !writer->IsComplete()) failure = "the document is incomplete";
  if (!failure && badTextSeen) failure = "a text is not UTF-8";
  if (writeStream) {
    writeStream->Flush();
    if (writeStream->Error() != 0) {
      errno = writeStream->Error();
      fail("writing failed");
    }
  }
  errno = 0;
  if (std::fflush(file) != 0 || std::ferror(file) != 0) fail("writing failed");
  if (!failure && fsync(fileno(file)) != 0) fail("writing failed");
  if (std::fclose(file) != 0) fail("writing failed");
  file = nullptr;
  if (!failure && std::rename(tempPath.c_str(), path.c_str()) != 0) fail("renaming failed");
  // The temporary file is locked until here, so no other save's clean-up takes it for abandoned.
  if (lockFd >= 0) close(lockFd);
  lockFd = -1;
  bool renamed = failure == nullptr;
  // The rename is on the disk only once the folder is; until then a power cut can bring back the
  // file before it.
  if (renamed && !SyncFolderOf(path)) fail("syncing the folder failed");
  const bool ok = failure == nullptr;
  if (!ok) {
    std::cout << Printable(path) << ": the " << writeKind << " could not be saved (" << failure;
    if (badTextSeen && failure == std::string("a text is not UTF-8")) {
      std::cout << ": \"" << badText << "\"";
    }
    if (error != 0) std::cout << ": " << std::strerror(error);
    if (renamed) {
      std::cout << "); the file holds the new " << writeKind << " but may not survive a power cut"
                << std::endl;
    } else {
      std::cout << "); the old file is unchanged" << std::endl;
      std::remove(tempPath.c_str());
    }
  }
  lastWriteOk = ok;
  // The writer wrote into the file just closed; the next save must begin its own.
  ReleaseWriter();
}

bool JsonSerializer::BeginWrite() {
  ReleaseWriter();
  if (!file) return false;
  writeStream.reset(new SaveStream(file));
  writer = new Writer(*writeStream);
  writer->SetIndent(' ', 4);
  return true;
}

void JsonSerializer::ReleaseWriter() {
  delete writer;
  writer = nullptr;
  writeStream.reset();
}

std::int32_t JsonSerializer::ReadInt(const rapidjson::Value& value) {
  return value.IsInt() ? value.GetInt() : 0;
}

float JsonSerializer::ReadFloat(const rapidjson::Value& value) {
  if (!value.IsNumber()) return 0.0f;
  // A number beyond float range would be undefined to convert; the nearest float stands in.
  const double d = value.GetDouble();
  if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  return static_cast<float>(d);
}

std::string JsonSerializer::ReadString(const rapidjson::Value& value) {
  return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

Vec3 JsonSerializer::ReadVec3(const rapidjson::Value& value) {
  if (!value.IsArray() || value.Size() < 3) return {};
  for (rapidjson::SizeType i = 0; i < 3; ++i) {
    if (!value[i].IsNumber()) return {};
  }
  return {ReadFloat(value[0]), ReadFloat(value[1]), ReadFloat(value[2])};
}

bool JsonSerializer::ReadIntMember(const rapidjson::Value& object, const char* key,
                                   std::int32_t& out, const std::string& where,
                                   ProblemReport* report) {
  if (object.IsObject()) {
    auto it = object.FindMember(key);
    if (it != object.MemberEnd() && it->value.IsInt()) {
      out = it->value.GetInt();
      return true;
    }
  }
  ReportMember(where, key, "an integer", report);
  return false;
}

bool JsonSerializer::ReadFloatMember(const rapidjson::Value& object, const char* key, float& out,
                                     const std::string& where, ProblemReport* report) {
  if (object.IsObject()) {
    auto it = object.FindMember(key);
    if (it != object.MemberEnd() && it->value.IsNumber()) {
      out = ReadFloat(it->value);
      return true;
    }
  }
  ReportMember(where, key, "a number", report);
  return false;
}

bool JsonSerializer::ReadStringMember(const rapidjson::Value& object, const char* key,
                                      std::string& out, const std::string& where,
                                      ProblemReport* report) {
  if (object.IsObject()) {
    auto it = object.FindMember(key);
    if (it != object.MemberEnd() && it->value.IsString()) {
      out = ReadString(it->value);
      return true;
    }
  }
  ReportMember(where, key, "a string", report);
  return false;
}

bool JsonSerializer::ReadVec3Member(const rapidjson::Value& object, const char* key, Vec3& out,
                                    const std::string& where, ProblemReport* report) {
  if (object.IsObject()) {
    auto it = object.FindMember(key);
    if (it != object.MemberEnd() && it->value.IsArray() && it->value.Size() >= 3 &&
        it->value[0].IsNumber() && it->value[1].IsNumber() && it->value[2].IsNumber()) {
      out = ReadVec3(it->value);
      return true;
    }
  }
  ReportMember(where, key, "an array of three numbers", report);
  return false;
}

const rapidjson::Value* JsonSerializer::ArrayMember(const rapidjson::Value& object,
                                                    const char* key, const std::string& where,
                                                    ProblemReport* report) {
  if (object.IsObject()) {
    auto it = object.FindMember(key);
    if (it != object.MemberEnd() && it->value.IsArray()) return &it->value;
  }
  ReportMember(where, key, "an array", report);
  return nullptr;
}

void JsonSerializer::WriteKey(const char* key) { writer->Key(key); }
void JsonSerializer::WriteInt(std::int32_t value) { writer->Int(value); }
void JsonSerializer::WriteFloat(float value) {
  // JSON has no NaN or infinity; writing one would leave a member without a value.
  writer->Double(std::isfinite(value) ? static_cast<double>(value) : 0.0);
}
void JsonSerializer::WriteString(const std::string& value) {
  if (!IsUtf8(value)) {
    if (!badTextSeen) badText = JsonSerializer::Printable(value.substr(0, 60));
    badTextSeen = true;
    writer->String("");
    return;
  }
  writer->String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}
void JsonSerializer::WriteVec3(const Vec3& value) {
  writer->StartArray();
  WriteFloat(value.x);
  WriteFloat(value.y);
  WriteFloat(value.z);
  writer->EndArray();
}
void JsonSerializer::StartObject() { writer->StartObject(); }
void JsonSerializer::EndObject() { writer->EndObject(); }
void JsonSerializer::StartArray() { writer->StartArray(); }
void JsonSerializer::EndArray() { writer->EndArray(); }
