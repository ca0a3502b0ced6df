#pragma once
namespace zorbel {

// The consent platform's answer (no member has the value 1).
enum class CmpStatus { OutOfScope = 0, Rejection = 2, Consent = 3 };

inline const char* CmpStatusName(CmpStatus s) {
  switch (s) {
    case CmpStatus::OutOfScope:
      return "OutOfScope";
    case CmpStatus::Rejection:
      return "Rejection";
    case CmpStatus::Consent:
      return "Consent";
  }
  return "OutOfScope";
}

}  // namespace zorbel
