#include "kit/render/line_breaker.h"

#include <cstddef>
#include <cstdint>

#include "kit/render/line_break_class.h"

namespace kit {
namespace {

using C = LineBreakClass;

// Class sets as bit masks made at compile time: the rules ask "is it one
// of" on every pair.
constexpr std::uint64_t Bit(C c) { return std::uint64_t{1} << static_cast<unsigned>(c); }
template <C... kSet>
constexpr bool In(C c) {
  constexpr std::uint64_t kBits = (Bit(kSet) | ...);
  return (kBits & Bit(c)) != 0;
}

// One code point after the classes are resolved (LB1) and combining marks
// are folded into the character they follow (LB9, LB10).
struct Unit {
  C raw;            // its own class, after LB1
  C cls;            // the class the pair rules see: the base's for an attached mark
  bool attached;    // a combining mark or ZWJ that belongs to the unit before it
  bool wide;        // East Asian wide opening or closing punctuation (LB30)
  bool pictograph;  // an unassigned pictograph (LB30b)
  // What ends at this unit, looking back (kept per unit so that no rule
  // scans back: the breaker stays linear on runs of spaces, marks or digits).
  std::ptrdiff_t previous = -1;  // the last unit before this one's base
  C before_spaces = C::BK;       // the class before the spaces ending here (BK: none)
  bool after_zw = false;         // ZW SP* ends here (raw classes)
  bool number = false;           // NU (NU | SY | IS)* ends here
  bool odd_flags = false;        // an odd run of regional indicators ends here
};

C Resolve(C c, LineBreakRules rules) {
  const bool japanese = rules == LineBreakRules::kJapanese;
  if (c == C::AI) return japanese ? C::ID : C::AL;
  if (c == C::CJ) return japanese ? C::ID : C::NS;
  return c;
}

class Breaker {
 public:
  Breaker(std::u32string_view text, LineBreakRules rules) : n_(text.size()) {
    units_.reserve(n_);
    std::vector<LineBreakProperty> properties(n_);
    LineBreakPropertiesOf(text, properties.data());
    for (std::size_t i = 0; i < n_; ++i) {
      const LineBreakProperty& p = properties[i];
      Unit u{Resolve(p.cls, rules), C::AL, false, p.east_asian_wide, p.unassigned_pictograph};
      u.cls = u.raw;
      if (u.raw == C::CM || u.raw == C::ZWJ) {
        if (i > 0 && !In<C::BK, C::CR, C::LF, C::NL, C::SP, C::ZW>(units_[i - 1].cls)) {
          const Unit& base = units_[i - 1];
          u.cls = base.cls;
          u.attached = true;
          u.wide = base.wide;
          u.pictograph = base.pictograph;
        } else {
          u.cls = C::AL;  // LB10: a mark with nothing to attach to
        }
      }
      const Unit* last = i > 0 ? &units_[i - 1] : nullptr;
      if (u.attached) {
        u.previous = last->previous;
        u.number = last->number;
        u.odd_flags = last->odd_flags;
      } else {
        u.previous = static_cast<std::ptrdiff_t>(i) - 1;
        u.number = u.cls == C::NU || (In<C::SY, C::IS>(u.cls) && last && last->number);
        u.odd_flags = u.cls == C::RI && !(last && last->cls == C::RI && last->odd_flags);
      }
      u.before_spaces = u.cls != C::SP ? u.cls : last ? last->before_spaces : C::BK;
      u.after_zw = u.raw == C::ZW || (u.raw == C::SP && last && last->after_zw);
      units_.push_back(u);
    }
  }

  std::vector<LineBreak> Run() const {
    std::vector<LineBreak> out(n_, LineBreak::kNone);
    for (std::size_t i = 0; i + 1 < n_; ++i) out[i] = Between(i);
    if (n_ > 0) out[n_ - 1] = LineBreak::kMandatory;  // LB3
    return out;
  }

 private:
  std::ptrdiff_t Next(std::size_t i) const {
    std::size_t k = i + 1;
    while (k < n_ && units_[k].attached) ++k;
    return k < n_ ? static_cast<std::ptrdiff_t>(k) : -1;
  }

  LineBreak Between(std::size_t i) const {
    constexpr LineBreak kNo = LineBreak::kNone, kYes = LineBreak::kAllowed, kMust = LineBreak::kMandatory;
    const Unit& a = units_[i];
    const Unit& b = units_[i + 1];
    // LB4, LB5: hard line ends.
    if (a.raw == C::BK || a.raw == C::LF || a.raw == C::NL) return kMust;
    if (a.raw == C::CR) return b.raw == C::LF ? kNo : kMust;
    // LB6, LB7
    if (In<C::BK, C::CR, C::LF, C::NL, C::SP, C::ZW>(b.raw)) return kNo;
    // LB8: after a zero-width space and the spaces that follow it.
    if (a.after_zw) return kYes;
    if (a.raw == C::ZWJ) return kNo;  // LB8a
    if (b.attached) return kNo;       // LB9
    const C x = a.cls, y = b.cls;
    if (x == C::WJ || y == C::WJ) return kNo;                   // LB11
    if (x == C::GL) return kNo;                                 // LB12
    if (y == C::GL && !In<C::SP, C::BA, C::HY>(x)) return kNo;  // LB12a
    if (In<C::CL, C::CP, C::EX, C::IS, C::SY>(y)) return kNo;   // LB13
    const C before_spaces = a.before_spaces;
    if (before_spaces == C::OP) return kNo;                         // LB14
    if (y == C::OP && before_spaces == C::QU) return kNo;           // LB15
    if (y == C::NS && In<C::CL, C::CP>(before_spaces)) return kNo;  // LB16
    if (y == C::B2 && before_spaces == C::B2) return kNo;           // LB17
    if (x == C::SP) return kYes;                                    // LB18
    if (x == C::QU || y == C::QU) return kNo;                       // LB19
    if (x == C::CB || y == C::CB) return kYes;                      // LB20
    if (In<C::BA, C::HY, C::NS>(y) || x == C::BB) return kNo;       // LB21
    if (In<C::HY, C::BA>(x)) {                                      // LB21a
      if (a.previous >= 0 && units_[a.previous].cls == C::HL) return kNo;
    }
    if (x == C::SY && y == C::HL) return kNo;  // LB21b
    if (y == C::IN) return kNo;                // LB22
    const bool x_letter = In<C::AL, C::HL>(x), y_letter = In<C::AL, C::HL>(y);
    if ((x_letter && y == C::NU) || (x == C::NU && y_letter)) return kNo;                                      // LB23
    if ((x == C::PR && In<C::ID, C::EB, C::EM>(y)) || (In<C::ID, C::EB, C::EM>(x) && y == C::PO)) return kNo;  // LB23a
    if ((In<C::PR, C::PO>(x) && y_letter) || (x_letter && In<C::PR, C::PO>(y))) return kNo;                    // LB24
    if (Number(i, x, y)) return kNo;                                                                           // LB25
    if (Korean(x, y)) return kNo;                                         // LB26, LB27
    if (x_letter && y_letter) return kNo;                                 // LB28
    if (x == C::IS && y_letter) return kNo;                               // LB29
    if (In<C::AL, C::HL, C::NU>(x) && y == C::OP && !b.wide) return kNo;  // LB30
    if (x == C::CP && !a.wide && (y_letter || y == C::NU)) return kNo;
    if (x == C::RI && y == C::RI && a.odd_flags) return kNo;     // LB30a
    if (y == C::EM && (x == C::EB || a.pictograph)) return kNo;  // LB30b
    return kYes;                                                 // LB31
  }

  // LB25 as a whole number: (PR | PO)? (OP | HY)? NU (NU | SY | IS)* (CL | CP)? (PR | PO)?
  bool Number(std::size_t i, C x, C y) const {
    if (In<C::PR, C::PO>(x)) {
      if (y == C::NU) return true;
      if (In<C::OP, C::HY>(y)) {
        std::ptrdiff_t k = Next(i + 1);
        if (k >= 0 && units_[k].cls == C::NU) return true;
      }
    }
    if (In<C::OP, C::HY>(x) && y == C::NU) return true;
    const Unit& a = units_[i];
    if (In<C::NU, C::SY, C::IS, C::CL, C::CP>(y) && a.number) return true;
    if (In<C::PO, C::PR>(y)) {
      if (a.number) return true;
      if (In<C::CL, C::CP>(x) && a.previous >= 0 && units_[a.previous].number) return true;
    }
    return false;
  }

  static bool Korean(C x, C y) {
    if (x == C::JL && In<C::JL, C::JV, C::H2, C::H3>(y)) return true;
    if (In<C::JV, C::H2>(x) && In<C::JV, C::JT>(y)) return true;
    if (In<C::JT, C::H3>(x) && y == C::JT) return true;
    const bool x_hangul = In<C::JL, C::JV, C::JT, C::H2, C::H3>(x);
    const bool y_hangul = In<C::JL, C::JV, C::JT, C::H2, C::H3>(y);
    return (x_hangul && y == C::PO) || (x == C::PR && y_hangul);
  }

  std::size_t n_;
  std::vector<Unit> units_;
};

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, LineBreakRules rules) {
  return Breaker(text, rules).Run();
}

}  // namespace kit
