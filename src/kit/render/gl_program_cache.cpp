/*
 * Links GL programs and keeps the driver's linked binaries on disk, so that a later run can skip
 * compiling. Link tries Load first; on a miss it compiles the sources and hands the result to
 * Store. Trouble with the cache costs only a compile: 0 comes back just when compiling or linking
 * fails, with the driver's text appended to `log`. The constructor and Link both need a current GL
 * context.
 */
#include "kit/render/gl_program_cache.h"
#include "kit/log/log.h"
#include "kit/platform/data_file.h"
#include "kit/platform/data_folder.h"
#include "kit/render/program_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kit {
namespace {

// Returns 0 on failure and appends to `log` rather than replacing it, so the messages of both
// stages can add up there.
GLuint Compile(GLenum type, const char* source, std::string& log) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetShaderInfoLog(shader, sizeof text, nullptr, text);
    log += text;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Serves both ways of making a program, as glProgramBinary reports a refused binary through the
// link status too.
bool Linked(GLuint program) {
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  return ok != 0;
}

GLuint CompileAndLink(const char* vertex, const char* fragment, bool retrievable, std::string& log) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, log);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, log);
  // Both stages are compiled before this test, so one attempt reports the errors of both.
  // glDeleteShader ignores the 0 of a failed one.
  if (!vs || !fs) {
    glDeleteShader(vs);
    glDeleteShader(fs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // The hint takes effect at the next link, so it has to come before glLinkProgram.
  if (retrievable) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(program);
  // Attached shaders are only marked here; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  if (!Linked(program)) {
    char text[1024] = {};
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    log += text;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

// FNV-1a over the sources and the driver's names: a file made by other
// sources or another driver (an update) is not loaded.
std::uint64_t Key(const char* vertex, const char* fragment) {
  std::uint64_t h = 14695981039346656037ull;
  auto add = [&h](const char* text) {
    // glGetString may return null, which counts as an empty text. The cast keeps bytes from 0x80
    // up from being sign-extended into the upper bits of the hash.
    for (const char* p = text ? text : ""; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    h = (h ^ 0xffu) * 1099511628211ull;  // a separator no text holds
  };
  // Without the separator, the sources "ab" and "c" would give the same key as "a" and "bc".
  add(vertex);
  add(fragment);
  for (GLenum e : {GL_VENDOR, GL_RENDERER, GL_VERSION}) add(reinterpret_cast<const char*>(glGetString(e)));
  return h;
}

// The largest program binary taken back; a larger file is no cache of ours.
constexpr std::size_t kMaxFileBytes = 16u << 20;

GLuint Load(const std::filesystem::path& file, std::uint64_t key) {
  DataFileRead read = DataFile::ReadOrSetAside(file, kMaxFileBytes, "render");
  if (read.status != DataFileStatus::Read) return 0;
  std::optional<ProgramFile> parsed = ParseProgramFile(read.bytes, key);
  if (!parsed) return 0;
  GLuint program = glCreateProgram();
  glProgramBinary(program, parsed->format, parsed->binary.data(), static_cast<GLsizei>(parsed->binary.size()));
  if (Linked(program)) return program;
  glDeleteProgram(program);
  return 0;
}

void Store(const std::filesystem::path& file, std::uint64_t key, GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> binary(static_cast<std::size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  // `written` is the size actually filled in, so it and not `length` bounds what goes into the
  // file.
  glGetProgramBinary(program, length, &written, &format, binary.data());
  if (written <= 0) return;
  const std::string bytes =
      MakeProgramFile(key, format, std::string_view(binary.data(), static_cast<std::size_t>(written)));
  // Replaced atomically, without waiting for the disk: a torn file after a
  // power cut fails to link and is made again. The folder and its files are
  // the player's alone, as the data folder.
  std::string error;
  if (!DataFolder::PrepareStoreFolder(file.parent_path(), &error)) {
    kit::log::Warning("render: cannot keep linked programs in %s: %s", file.parent_path().c_str(), error.c_str());
    return;
  }
  if (!DataFile::Replace(file, std::string_view(bytes.data(), bytes.size()), &error, DataFile::Durability::None)) {
    kit::log::Warning("render: cannot keep a linked program in %s: %s", file.c_str(), error.c_str());
  }
}

}  // namespace

GlProgramCache::GlProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  // Tests folder_ because `folder` has been moved from. A driver may offer no binary formats, and
  // then every Link compiles.
  binaries_ = !folder_.empty() && formats > 0;
}

GLuint GlProgramCache::Link(const std::string& name, const char* vertex, const char* fragment, std::string& log) {
  if (!binaries_) return CompileAndLink(vertex, fragment, false, log);
  // The file is named by `name` alone, so each program needs its own name, or two would keep
  // replacing one file.
  std::filesystem::path file = folder_ / (name + ".bin");
  std::uint64_t key = Key(vertex, fragment);
  if (GLuint program = Load(file, key)) return program;
  GLuint program = CompileAndLink(vertex, fragment, true, log);
  if (program) Store(file, key, program);
  return program;
}

}  // namespace kit
