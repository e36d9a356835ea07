/*
 * Turns JSON text into a document whose fields are read by path, and turns whatever goes wrong
 * into lines of text. Loading either sets `loaded_` or records one error. The typed getters then
 * go through Require, which yields a pointer into `doc_` or records why it cannot, and check the
 * type themselves. Errors pile up in the order of the reads, so a DataCheck should take the file
 * only after its last read.
 */
#include "engine/DataAsset.h"

#include <cassert>
#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {

// The empty path means the whole document and would leave a gap in the message, so it prints as
// "/".
std::string_view Shown(std::string_view field) { return field.empty() ? "/" : field; }

// nlohmann's messages open with "[json.exception.parse_error.101] "; the player-facing part is
// what follows ("parse error at line 3, column 7: syntax error while parsing ...").
std::string WithoutExceptionTag(const char* what) {
  std::string_view text(what);
  if (!text.empty() && text.front() == '[') {
    size_t close = text.find("] ");
    if (close != std::string_view::npos) text.remove_prefix(close + 2);
  }
  return std::string(text);
}

}  // namespace

DataFile::DataFile(const std::filesystem::path& file) : name_(file.generic_string()) {
  std::error_code ec;
  // With an error_code, this check and the next report failure as false instead of throwing.
  if (!std::filesystem::exists(file, ec)) {
    errors_.push_back(name_ + ": file not found");
    return;
  }
  if (!std::filesystem::is_regular_file(file, ec)) {
    errors_.push_back(name_ + ": not a regular file");
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // An empty file passes this test, because the copy that moved nothing marks `text` as failed and
  // not `in`; the parser then reports it.
  if (!in) {
    errors_.push_back(name_ + ": cannot read file");
    return;
  }
  *this = FromText(name_, text.str());
}

DataFile::DataFile(std::string name, json document)
    : name_(std::move(name)), doc_(std::move(document)), loaded_(true) {}

DataFile DataFile::FromText(std::string name, std::string_view text) {
  DataFile f;
  f.name_ = std::move(name);
  // When parse throws, the assignment never happens: `doc_` stays null and `loaded_` false, which
  // is what keeps the getters quiet afterwards.
  try {
    f.doc_ = json::parse(text);
    f.loaded_ = true;
  } catch (const json::parse_error& e) {
    f.errors_.push_back(f.name_ + ": " + WithoutExceptionTag(e.what()));
  }
  return f;
}

const json* DataFile::Find(std::string_view field) const {
  if (!loaded_) return nullptr;
  try {
    json::json_pointer ptr{std::string(field)};
    // Asking contains first keeps an absent field from throwing in `at`. The result points into
    // `doc_`, so it must not outlive this DataFile.
    return doc_.contains(ptr) ? &doc_.at(ptr) : nullptr;
  } catch (const json::exception&) {
    return nullptr;
  }
}

bool DataFile::Has(std::string_view field) const { return Find(field) != nullptr; }

const json* DataFile::Require(std::string_view field) {
  if (!loaded_) return nullptr;  // the load error already says it all
  try {
    json::json_pointer ptr{std::string(field)};
    if (doc_.contains(ptr)) return &doc_.at(ptr);
    AddError(field, "missing");
  } catch (const json::exception&) {
    // Stops a debug build at the faulty call; with NDEBUG the assert vanishes and the bad path
    // becomes an ordinary error line.
    assert(!"field paths in code are JSON pointers such as \"/planets/3/radius\"");
    AddError(field, "not a valid field path");
  }
  return nullptr;
}

void DataFile::AddError(std::string_view field, std::string_view message) {
  errors_.push_back(name_ + ": " + std::string(Shown(field)) + ": " + std::string(message));
}

void DataFile::TypeError(std::string_view field, std::string_view expected, const json& got) {
  AddError(field, "expected " + std::string(expected) + ", got " + got.type_name());
}

double DataFile::Number(std::string_view field, double fallback) {
  const json* v = Require(field);
  if (!v) return fallback;
  if (!v->is_number()) {
    TypeError(field, "number", *v);
    return fallback;
  }
  return v->get<double>();
}

int DataFile::Int(std::string_view field, int fallback) {
  const json* v = Require(field);
  if (!v) return fallback;
  if (!v->is_number()) {
    TypeError(field, "integer", *v);
    return fallback;
  }
  const double d = v->get<double>();
  if (v->is_number_float() && d != std::floor(d)) {
    AddError(field, "expected integer, got " + v->dump());
    return fallback;
  }
  // The range is checked on the double, before any conversion, since casting an out-of-range
  // double to int is undefined. With a 32-bit int, 3000000000 exceeds 2147483647 and gives the
  // fallback.
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
    AddError(field, "expected integer, got " + v->dump() + " (out of range)");
    return fallback;
  }
  return v->is_number_float() ? static_cast<int>(d) : v->get<int>();
}

std::string DataFile::String(std::string_view field, const std::string& fallback) {
  const json* v = Require(field);
  if (!v) return fallback;
  if (!v->is_string()) {
    TypeError(field, "string", *v);
    return fallback;
  }
  return v->get<std::string>();
}

bool DataFile::Bool(std::string_view field, bool fallback) {
  const json* v = Require(field);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    TypeError(field, "boolean", *v);
    return fallback;
  }
  return v->get<bool>();
}

// Returns paths rather than values, so the caller passes each one back to a getter and an error
// names the exact element. An empty array gives an empty list and no error.
std::vector<std::string> DataFile::Array(std::string_view field) {
  std::vector<std::string> fields;
  const json* v = Require(field);
  if (!v) return fields;
  if (!v->is_array()) {
    TypeError(field, "array", *v);
    return fields;
  }
  fields.reserve(v->size());
  for (size_t i = 0; i < v->size(); ++i) fields.push_back(std::string(field) + "/" + std::to_string(i));
  return fields;
}

std::vector<std::pair<std::string, std::string>> DataFile::Members(std::string_view field) {
  std::vector<std::pair<std::string, std::string>> members;
  const json* v = Require(field);
  if (!v) return members;
  if (!v->is_object()) {
    TypeError(field, "object", *v);
    return members;
  }
  // The first of the pair is the plain key; the second is escaped by Join, so it leads back to the
  // same member even if the key contains '/'.
  for (const auto& [key, value] : v->items()) members.emplace_back(key, Join(field, key));
  return members;
}

std::string DataFile::Join(std::string_view field, std::string_view key) {
  std::string out(field);
  out += '/';
  // One pass over the key, so the '~' of an escape just written is not escaped again: "a/b~c"
  // becomes "a~1b~0c".
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Copies the errors, so the DataFile can be dropped afterwards; anything it records later is not
// seen here.
void DataCheck::Add(const DataFile& file) {
  ++files_;
  errors_.insert(errors_.end(), file.errors().begin(), file.errors().end());
}

// Leaves `files_` alone, so the summary counts only what went through Add.
void DataCheck::AddError(std::string message) { errors_.push_back(std::move(message)); }

int DataCheck::Report(std::ostream& out) const {
  for (const auto& e : errors_) out << e << '\n';
  out << "data check: " << files_ << (files_ == 1 ? " file, " : " files, ");
  if (errors_.empty())
    out << "no problems\n";
  else
    out << errors_.size() << (errors_.size() == 1 ? " problem\n" : " problems\n");
  return errors_.empty() ? 0 : 1;
}

}  // namespace engine
