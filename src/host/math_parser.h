// The host's expression library.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// A value. The parser takes over those that a function returns; any other is given to Delete.
struct symtab {
  static constexpr std::int16_t kNumber = 1;

  static symtab* New(double number);
  void Delete();

  double number = 0.0;
  std::int16_t type = kNumber;
};

// The arguments of one call, in order.
struct ParserArgumentBlock {
  std::array<const symtab*, 100> slots;
  std::int32_t count;
};

class BaseMathParser {
 public:
  using Function = symtab* (*)(const ParserArgumentBlock& arguments);
  using GetFunction = symtab* (*)(std::string_view name);

  virtual ~BaseMathParser() = default;
  // Installs a function that gives the value of a name, or null.
  virtual void AddGetFunc(GetFunction function) = 0;
  // Null when the text cannot be evaluated.
  virtual symtab* Evaluate(std::string_view text) = 0;
};

class MathParser : public BaseMathParser {
 public:
  MathParser();
  ~MathParser() override;
  MathParser(const MathParser&) = delete;
  MathParser& operator=(const MathParser&) = delete;

  // 0 when the function is accepted. The name must stay valid until the function is removed.
  int AddFunc(std::string_view name, Function function, int flag);
  void RemoveFunc(std::string_view name);
  void AddGetFunc(GetFunction function) override;
  symtab* Evaluate(std::string_view text) override;

 private:
  struct NamedFunction {
    std::string_view name;
    Function function;
  };

  std::vector<NamedFunction> functions;
  GetFunction getFunction = nullptr;
};
