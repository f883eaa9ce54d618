// The plug-in, loaded at run time from the program's own folder.
#pragma once

#include <filesystem>

#include "exports/exports.h"

namespace standin {

// It stays loaded until the program ends. Every failure is a std::runtime_error.
class Plugin {
 public:
  Plugin();

  const std::filesystem::path& Path() const { return path; }

  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  std::filesystem::path path;
  void* library;
};

}  // namespace standin

// The export of that name, with its declared type.
#define FIND_EXPORT(plugin, name) (plugin).Find<decltype(::name)>(#name)
