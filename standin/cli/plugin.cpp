#include "standin/cli/plugin.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <stdexcept>
#include <string>

namespace standin {
namespace {

#ifdef _WIN32

std::filesystem::path PluginPath() {
  std::wstring program(32768, L'\0');  // the longest path there is
  program.resize(GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size())));
  return std::filesystem::path(program).replace_filename("pks2inp.dll");
}

void* Open(const std::filesystem::path& path) { return LoadLibraryW(path.c_str()); }

void* Symbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

#else

std::filesystem::path PluginPath() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libpks2inp.so");
}

void* Open(const std::filesystem::path& path) { return dlopen(path.c_str(), RTLD_NOW); }

void* Symbol(void* library, const char* name) { return dlsym(library, name); }

#endif

}  // namespace

Plugin::Plugin() : path(PluginPath()), library(Open(path)) {
  if (!library) throw std::runtime_error("cannot load the plug-in " + path.string());
}

void* Plugin::Address(const char* name) const {
  void* address = Symbol(library, name);
  if (!address) throw std::runtime_error(path.string() + " does not export " + name);
  return address;
}

}  // namespace standin
