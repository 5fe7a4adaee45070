/*
 * Expands an SVG template by evaluating its expressions against one table of named values. The
 * table is filled in order: declared defaults, the caller's values over them, then the let
 * results. Only after that is the source scanned for "${", so an expression may use a let that
 * stands further down. Each expression gets its own Parser, which computes the value while reading
 * and keeps the first error it meets.
 */
#include "content/generator/SvgTemplate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace generator {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The kind tells which field holds the value; the others keep their defaults. A default Value is
// the number 0, which the parser also returns after an error.
struct Value {
  enum Kind { Number, Colour, Text } kind = Number;
  double n = 0;
  double c[4] = {0, 0, 0, 1};  // r, g, b, a in [0, 1]
  std::string s;
};

Value number(double n) {
  Value v;
  v.n = n;
  return v;
}

// Tries colour, then number, then falls back to text. A number must use up the whole string: "12"
// is a number, while "12px" stops at the "p" and stays text.
Value valueOf(const std::string& text) {
  Value v;
  Rgba rgba;
  if (parseColor(text, &rgba)) {
    v.kind = Value::Colour;
    v.c[0] = rgba.r / 255.0;
    v.c[1] = rgba.g / 255.0;
    v.c[2] = rgba.b / 255.0;
    v.c[3] = rgba.a / 255.0;
    return v;
  }
  char* end = nullptr;
  double n = std::strtod(text.c_str(), &end);
  // The empty check matters because strtod stops at the terminator of an empty string too, which
  // would pass for a number.
  if (!text.empty() && end && *end == '\0') return number(n);
  v.kind = Value::Text;
  v.s = text;
  return v;
}

std::string escapeXml(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch == '&')
      out += "&amp;";
    else if (ch == '<')
      out += "&lt;";
    else if (ch == '>')
      out += "&gt;";
    else if (ch == '"')
      out += "&quot;";
    else
      out += ch;
  }
  return out;
}

// Numbers get three decimals and then lose trailing zeros and a bare point: 2.5 goes through
// "2.500" to "2.5", and 3 through "3." to "3". A tiny negative such as -0.0001 ends as "-0" and is
// written "0".
std::string format(const Value& v) {
  char buf[32];
  if (v.kind == Value::Text) return escapeXml(v.s);
  if (v.kind == Value::Colour) {
    // mix and shade can push a channel outside 0 to 1, so it is clamped before scaling: 1.2
    // becomes 255. Opacity is not written; a template obtains it through alpha(c).
    auto byte = [](double x) { return static_cast<int>(std::lround(std::clamp(x, 0.0, 1.0) * 255.0)); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(v.c[0]), byte(v.c[1]), byte(v.c[2]));
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.3f", v.n);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Recursive descent over one expression.
class Parser {
 public:
  // Both arguments are kept by reference and must outlive the parser.
  Parser(const std::string& text, const std::map<std::string, Value>& names) : m_text(text), m_names(names) {}

  bool parse(Value* out, std::string* why) {
    *out = expr();
    skipSpace();
    // An expression must use up its whole text: "2 3" stops after the 2 and is refused with
    // "unexpected '3'".
    if (m_error.empty() && m_pos != m_text.size()) m_error = "unexpected '" + m_text.substr(m_pos) + "'";
    *why = m_error;
    return m_error.empty();
  }

 private:
  void skipSpace() {
    while (m_pos < m_text.size() && m_text[m_pos] == ' ') ++m_pos;
  }
  bool accept(char ch) {
    skipSpace();
    if (m_pos < m_text.size() && m_text[m_pos] == ch) {
      ++m_pos;
      return true;
    }
    return false;
  }
  // The first error wins, because later ones are usually its consequences. The placeholder
  // returned lets callers unwind without checks of their own; the loops stop once m_error is set.
  Value fail(const std::string& why) {
    if (m_error.empty()) m_error = why;
    return Value();
  }

  Value arith(const Value& a, const Value& b, char op) {
    if (a.kind == Value::Text || b.kind == Value::Text) return fail("arithmetic on a text");
    if (a.kind == Value::Colour || b.kind == Value::Colour) return fail("arithmetic on a colour (use mix or shade)");
    switch (op) {
      case '+':
        return number(a.n + b.n);
      case '-':
        return number(a.n - b.n);
      case '*':
        return number(a.n * b.n);
      default:
        return b.n == 0 ? fail("division by zero") : number(a.n / b.n);
    }
  }

  // Folding into v as it goes makes operators group to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
  // Operands come from term(), so 2 + 3 * 4 is 14.
  Value expr() {
    Value v = term();
    while (m_error.empty()) {
      if (accept('+'))
        v = arith(v, term(), '+');
      else if (accept('-'))
        v = arith(v, term(), '-');
      else
        break;
    }
    return v;
  }
  Value term() {
    Value v = unary();
    while (m_error.empty()) {
      if (accept('*'))
        v = arith(v, unary(), '*');
      else if (accept('/'))
        v = arith(v, unary(), '/');
      else
        break;
    }
    return v;
  }
  Value unary() {
    // Negation is computed as 0 - x, so texts and colours are refused by the same checks as in
    // other arithmetic. The recursion accepts repeated signs: --2 is 2.
    if (accept('-')) return arith(number(0), unary(), '-');
    return primary();
  }

  Value primary() {
    skipSpace();
    if (m_pos >= m_text.size()) return fail("expression ends early");
    char ch = m_text[m_pos];
    if (ch == '(') {
      ++m_pos;
      Value v = expr();
      if (!accept(')')) return fail("missing ')'");
      return v;
    }
    if (ch == '#') {
      size_t end = m_pos + 1;
      while (end < m_text.size() && std::isxdigit(static_cast<unsigned char>(m_text[end]))) ++end;
      // The whole run of hex digits is taken, and valueOf decides whether it makes a colour.
      Value v = valueOf(m_text.substr(m_pos, end - m_pos));
      if (v.kind != Value::Colour) return fail("bad colour '" + m_text.substr(m_pos, end - m_pos) + "'");
      m_pos = end;
      return v;
    }
    // A sign never reaches this point because unary() takes it. strtod also accepts exponents, so
    // 2e3 is 2000.
    if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.') {
      char* end = nullptr;
      double n = std::strtod(m_text.c_str() + m_pos, &end);
      m_pos = static_cast<size_t>(end - m_text.c_str());
      return number(n);
    }
    if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '_') {
      size_t end = m_pos;
      while (end < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[end])) || m_text[end] == '_'))
        ++end;
      std::string name = m_text.substr(m_pos, end - m_pos);
      m_pos = end;
      // An opening parenthesis decides between function and value, so a parameter may share a
      // function's name.
      if (accept('(')) return call(name);
      auto it = m_names.find(name);
      if (it == m_names.end()) return fail("unknown name '" + name + "'");
      return it->second;
    }
    return fail(std::string("unexpected '") + ch + "'");
  }

  Value call(const std::string& name) {
    std::vector<Value> args;
    if (!accept(')')) {
      do args.push_back(expr());
      while (m_error.empty() && accept(','));
      if (!accept(')')) return fail("missing ')' after the arguments of " + name);
    }
    if (!m_error.empty()) return Value();
    // Records the error itself, so callers only have to return when it gives false.
    auto needs = [&](size_t n) {
      if (args.size() != n) fail(name + " takes " + std::to_string(n) + " arguments");
      return args.size() == n;
    };
    auto isNumber = [](const Value& v) { return v.kind == Value::Number; };
    if (name == "mix" || name == "shade") {
      if (!needs(name == "mix" ? 3 : 2)) return Value();
      Value a = args[0];
      // shade is a mix towards white or black by the size of t: shade(#808080, -0.5) halves each
      // channel and gives #404040. As b is a colour here, the kind check below also refuses a
      // number as the first argument.
      Value b = name == "mix" ? args[1] : valueOf(args[1].n >= 0 ? "#ffffff" : "#000000");
      const Value& t = args.back();
      if (!isNumber(t) || a.kind == Value::Text || a.kind != b.kind) return fail(name + " needs like values and a number");
      double k = name == "mix" ? t.n : std::fabs(t.n);
      // k is not limited to 0..1: mix(10, 20, 0.25) is 12.5 and mix(10, 20, 2) is 30.
      if (a.kind == Value::Number) return number(a.n + (b.n - a.n) * k);
      for (int i = 0; i < 3; ++i) a.c[i] += (b.c[i] - a.c[i]) * k;
      // shade leaves the colour's own opacity as it was.
      if (name == "mix") a.c[3] += (b.c[3] - a.c[3]) * k;
      return a;
    }
    if (name == "alpha") {
      if (!needs(1)) return Value();
      if (args[0].kind != Value::Colour) return fail("alpha needs a colour");
      return number(args[0].c[3]);
    }
    if (name == "pick") {
      if (args.size() < 2 || !isNumber(args[0])) return fail("pick needs an index and values");
      // With three values args.size() is 4, so the index is clamped to 0..2 and then rounded: 1.5
      // selects index 2, stored in args[3]. Every value has already been evaluated, so an error in
      // one not picked still fails the expression.
      long i = std::lround(std::clamp(args[0].n, 0.0, static_cast<double>(args.size() - 2)));
      return args[static_cast<size_t>(i) + 1];
    }
    if (name == "min" || name == "max" || name == "sin" || name == "cos") {
      bool two = name == "min" || name == "max";
      if (!needs(two ? 2 : 1)) return Value();
      for (const Value& a : args)
        if (!isNumber(a)) return fail(name + " needs numbers");
      if (name == "min") return number(std::min(args[0].n, args[1].n));
      if (name == "max") return number(std::max(args[0].n, args[1].n));
      double rad = args[0].n * kPi / 180.0;
      return number(name == "sin" ? std::sin(rad) : std::cos(rad));
    }
    return fail("unknown function '" + name + "'");
  }

  const std::string& m_text;
  const std::map<std::string, Value>& m_names;
  size_t m_pos = 0;
  std::string m_error;
};

}  // namespace

std::vector<Param> declaredParams(const std::string& source) {
  std::vector<Param> params;
  size_t open = source.find_first_not_of(" \t\r\n");
  // The declaration counts only as the first thing after leading white space; a source that opens
  // with an XML declaration has no parameters.
  if (open == std::string::npos || source.compare(open, 4, "<!--") != 0) return params;
  size_t close = source.find("-->", open);
  std::string comment = source.substr(open + 4, close == std::string::npos ? std::string::npos : close - open - 4);
  size_t first = comment.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || comment.compare(first, 7, "params:") != 0) return params;
  std::string text = comment.substr(first + 7);
  for (char& ch : text)
    if (ch == '\n' || ch == '\r') ch = ' ';
  std::string why;
  parseParams(text, &params, &why);
  return params;
}

bool expandTemplate(const std::string& source, const std::vector<Param>& params, std::string* out, std::string* why) {
  std::map<std::string, Value> names;
  for (const Param& p : declaredParams(source)) names[p.name] = valueOf(p.value);
  for (const Param& p : params) {
    // The table holds just the declared names at this point, so a misspelt parameter fails here
    // rather than having no effect.
    if (!names.count(p.name)) {
      *why = "takes no parameter '" + p.name + "'";
      return false;
    }
    names[p.name] = valueOf(p.value);
  }
  // Derived values: "<!-- let: NAME=EXPR; NAME=EXPR -->", each seeing the ones before it.
  for (size_t at = source.find("<!-- let:"); at != std::string::npos; at = source.find("<!-- let:", at + 1)) {
    size_t end = source.find("-->", at);
    // The offset 9 is the length of "<!-- let:". A comment that is never closed runs to the end of
    // the source.
    std::string list = source.substr(at + 9, end == std::string::npos ? std::string::npos : end - at - 9);
    size_t start = 0;
    while (start < list.size()) {
      // Without a further semicolon find gives npos, which min turns into the list's end; start
      // then passes the end and the loop stops.
      size_t semi = std::min(list.find(';', start), list.size());
      std::string item = list.substr(start, semi - start);
      start = semi + 1;
      size_t eq = item.find('=');
      // Blank items are allowed, so a list may end with a semicolon.
      if (item.find_first_not_of(" \t\r\n") == std::string::npos) continue;
      size_t nameStart = item.find_first_not_of(" \t\r\n");
      std::string name = eq == std::string::npos ? "" : item.substr(nameStart, item.find_last_not_of(" ", eq - 1) + 1 - nameStart);
      Value v;
      std::string error = name.empty() ? "is not NAME=EXPR" : "";
      std::string expr = eq == std::string::npos ? item : item.substr(eq + 1);
      for (char& ch : expr)
        if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
      if (error.empty()) Parser(expr, names).parse(&v, &error);
      if (!error.empty()) {
        *why = "let " + item + ": " + error;
        return false;
      }
      // Stored only after evaluation, so a let may redefine a name from its old value: with w at
      // 4, "w=w*2; h=w+1" gives w 8 and h 9.
      names[name] = v;
    }
  }
  out->clear();
  size_t pos = 0;
  while (true) {
    // Comments are not skipped, so an expression inside one is evaluated as well.
    size_t open = source.find("${", pos);
    if (open == std::string::npos) break;
    size_t close = source.find('}', open);
    if (close == std::string::npos) {
      *why = "an expression has no closing '}'";
      return false;
    }
    out->append(source, pos, open - pos);
    Value v;
    std::string error;
    // The temporary substring lives until the end of this full expression, which covers the
    // parse() call that refers to it.
    if (!Parser(source.substr(open + 2, close - open - 2), names).parse(&v, &error)) {
      int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(open), '\n'));
      *why = "line " + std::to_string(line) + ": ${" + source.substr(open + 2, close - open - 2) + "}: " + error;
      return false;
    }
    // The search goes on in source, not in out, so a "${" inside an inserted value is not expanded
    // again.
    out->append(format(v));
    pos = close + 1;
  }
  out->append(source, pos, std::string::npos);
  return true;
}

}  // namespace generator
