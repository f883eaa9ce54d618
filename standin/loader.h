// Reads a model file. README.md beside this file describes the format.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <stdexcept>

#include "standin/tree.h"

namespace standin {

// Its message names the file and the place.
class BadModelFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::unique_ptr<Model> LoadModel(const std::filesystem::path& file);
// Reads the text as if it were that of the file.
std::unique_ptr<Model> LoadModel(std::istream& text, const std::filesystem::path& file);

}  // namespace standin
