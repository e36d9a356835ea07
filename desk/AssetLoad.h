#pragma once
// What a typed loader of a desk asset gives back: the asset (always made, from defaults where
// the file failed) and its problems, one line each, "<file>: <field>: <message>".
#include <memory>
#include <string>
#include <vector>

namespace Quillmark::Desk {

template <class T>
struct AssetLoad {
  std::shared_ptr<const T> asset;
  std::vector<std::string> problems;
  bool ok() const { return asset && problems.empty(); }
};

}  // namespace Quillmark::Desk
