/*
 * Builds compact JSON out of pieces that are already JSON text, and takes one JSON object apart
 * into its members. The writers nest through strings: what one returns can be an item or member of
 * the next, and it goes in unchecked. Reading is a recursive descent over one position that moves
 * forward; the first error ends it and the whole result is dropped. Names of the outermost members
 * are decoded, while values stay JSON text, so members that were read can go straight back to the
 * object writer.
 */
#include "host/common/json_text.h"

#include <cstdint>

namespace zomp::common {

std::string jsonNumber(long long value) {
  return std::to_string(value);
}

std::string jsonBool(bool value) {
  return value ? "true" : "false";
}

// Bytes from 0x80 on pass through unchecked, so the output is valid UTF-8 only if the input is.
std::string jsonString(std::string_view utf8) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += hex[static_cast<unsigned char>(c) >> 4];
          out += hex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

std::string jsonArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const std::string& item : items) {
    // Longer than the bracket alone means an item came before, which holds as long as no item is
    // empty text.
    if (out.size() > 1) out += ',';
    out += item;
  }
  return out + ']';
}

std::string jsonObject(const JsonMembers& members) {
  std::string out = "{";
  for (const auto& [name, value] : members) {
    if (out.size() > 1) out += ',';
    out += jsonString(name);
    out += ':';
    out += value;
  }
  return out + '}';
}

namespace {

// Reads one JSON text from the start, copying each value's compact text out as it goes.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() {
    space();
    return at_ == text_.size();
  }
  std::optional<JsonMembers> object() {
    space();
    if (!take('{')) return std::nullopt;
    JsonMembers members;
    space();
    // The empty object is accepted here alone: after a comma the loop wants a name, so a trailing
    // comma fails.
    if (take('}')) return members;
    for (;;) {
      space();
      std::string name;
      if (!string(name, true)) return std::nullopt;
      space();
      if (!take(':')) return std::nullopt;
      std::string value;
      // This object is level 1. A value may open an array or object at depths 1 to 63, which makes
      // 64 levels in all and bounds the recursion.
      if (!this->value(value, 1)) return std::nullopt;
      members[std::move(name)] = std::move(value);
      space();
      if (take('}')) return members;
      if (!take(',')) return std::nullopt;
    }
  }

 private:
  void space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  bool take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Appends the run of digits and fails when there is none. Leading zeros are accepted, as
  // fractions and exponents may have them.
  bool digits(std::string& out) {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') out += text_[at_++];
    return at_ > from;
  }
  bool hex4(unsigned& value) {
    // at_ never passes the end, so the subtraction cannot wrap. A failure further down leaves at_
    // in mid-escape, which does no harm because callers give up the whole text.
    if (text_.size() - at_ < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= unsigned(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= unsigned(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= unsigned(c - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }
  // One UTF-8 character of at least two bytes, whose first byte is at at_.
  bool utf8Character() {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text_[i]); };
    const unsigned first = byte(at_);
    int more = 0;
    // The narrower ranges set for some first bytes shut out overlong forms (after 0xE0 and 0xF0)
    // and codes past 0x10FFFF (after 0xF4). First bytes 0xC0 and 0xC1 could only begin overlong
    // forms and are refused.
    unsigned low = 0x80, high = 0xBF;  // what the second byte may be
    if (first >= 0xC2 && first <= 0xDF) {
      more = 1;
    } else if (first >= 0xE0 && first <= 0xEF) {
      more = 2;
      if (first == 0xE0) low = 0xA0;
      if (first == 0xED) high = 0x9F;  // no surrogates
    } else if (first >= 0xF0 && first <= 0xF4) {
      more = 3;
      if (first == 0xF0) low = 0x90;
      if (first == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text_.size() - at_ <= std::size_t(more)) return false;
    for (int i = 1; i <= more; ++i) {
      const unsigned next = byte(at_ + i);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    at_ += std::size_t(more) + 1;
    return true;
  }
  // A string: as written, quotes and escapes included, or (for a name) as it reads.
  bool string(std::string& out, bool decoded) {
    // The checks are the same in both modes; `decoded` decides only what is appended, piece by
    // piece or as one copy at the end.
    const std::size_t from = at_;
    if (!take('"')) return false;
    for (;;) {
      if (at_ == text_.size()) return false;
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        break;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        const std::size_t start = at_;
        if (!utf8Character()) return false;
        if (decoded) out.append(text_.substr(start, at_ - start));
        continue;
      }
      ++at_;
      if (c != '\\') {
        if (decoded) out += char(c);
        continue;
      }
      if (at_ == text_.size()) return false;
      const char e = text_[at_++];
      // The two strings pair up by index: n is at 5 in the first, the line feed at 5 in the
      // second.
      static constexpr std::string_view plain = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
      if (const std::size_t i = plain.find(e); i != std::string_view::npos) {
        if (decoded) out += meant[i];
        continue;
      }
      if (e != 'u') return false;
      unsigned code = 0;
      if (!hex4(code)) return false;
      if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a second half alone
      if (code >= 0xD800 && code <= 0xDBFF) {
        unsigned second = 0;
        if (!take('\\') || !take('u') || !hex4(second) || second < 0xDC00 || second > 0xDFFF)
          return false;
        code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
      }
      if (decoded) appendUtf8(out, code);
    }
    // Copied from the opening quote through the closing one, so the result is itself a JSON
    // string.
    if (!decoded) out.append(text_.substr(from, at_ - from));
    return true;
  }
  // Six bits go into each following byte, the rest into the first: 0x416 becomes 0xD0 0x96. Lone
  // surrogates were refused before this is called.
  static void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += char(code);
    } else if (code < 0x800) {
      out += char(0xC0 | code >> 6);
      out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += char(0xE0 | code >> 12);
      out += char(0x80 | (code >> 6 & 0x3F));
      out += char(0x80 | (code & 0x3F));
    } else {
      out += char(0xF0 | code >> 18);
      out += char(0x80 | (code >> 12 & 0x3F));
      out += char(0x80 | (code >> 6 & 0x3F));
      out += char(0x80 | (code & 0x3F));
    }
  }
  bool number(std::string& out) {
    if (take('-')) out += '-';
    // A leading zero stands alone: of 01 only the 0 is taken, and the 1 then fails where the
    // caller wants a comma or a closing bracket.
    if (take('0')) {
      out += '0';
    } else if (at_ == text_.size() || text_[at_] < '1' || text_[at_] > '9' || !digits(out)) {
      return false;
    }
    if (take('.')) {
      out += '.';
      if (!digits(out)) return false;
    }
    if (take('e') || take('E')) {
      // A capital E is written small, so 1E5 comes out as 1e5.
      out += 'e';
      if (take('+')) {
        out += '+';
      } else if (take('-')) {
        out += '-';
      }
      if (!digits(out)) return false;
    }
    return true;
  }
  bool word(std::string& out, std::string_view w) {
    // substr stops at the end of the text, so a word cut short simply compares unequal.
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    out += w;
    return true;
  }
  // Appends one value to `out`, calling itself for the parts of arrays and objects. After a
  // failure `out` may hold half a value and must not be used.
  bool value(std::string& out, int depth) {
    space();
    if (at_ == text_.size()) return false;
    switch (text_[at_]) {
      case '"': return string(out, false);
      case 't': return word(out, "true");
      case 'f': return word(out, "false");
      case 'n': return word(out, "null");
      case '[':
      case '{': {
        const bool isObject = text_[at_] == '{';
        const char close = isObject ? '}' : ']';
        if (depth >= maxJsonDepth) return false;
        out += text_[at_++];
        space();
        if (take(close)) {
          out += close;
          return true;
        }
        for (;;) {
          if (isObject) {
            space();
            // Nested names stay as written, so members in here are neither sorted nor freed of
            // duplicates, unlike the outermost ones.
            if (!string(out, false)) return false;
            space();
            if (!take(':')) return false;
            out += ':';
          }
          if (!value(out, depth + 1)) return false;
          space();
          if (take(close)) {
            out += close;
            return true;
          }
          if (!take(',')) return false;
          out += ',';
        }
      }
      default: return number(out);
    }
  }

  // A view, not a copy: the text must outlive the Reader.
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonMembers> jsonObjectMembers(std::string_view text) {
  Reader reader(text);
  std::optional<JsonMembers> members = reader.object();
  // Only white space may follow the object; {} {} is refused.
  if (!members || !reader.atEnd()) return std::nullopt;
  return members;
}

}  // namespace zomp::common
