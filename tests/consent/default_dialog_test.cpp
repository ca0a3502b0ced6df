// The consent dialog's message leaves out the addresses its link buttons
// open, and the labels left with nothing after them.
#include "consent/dialog/default_dialog.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(DefaultDialog, TheMessageLeavesOutTheAddressesItsLinksOpen) {
  const std::vector<DialogLink> links = {{"https://example.com/terms", "Terms of Service"},
                                         {"https://example.com/privacy", "Privacy Policy"}};
  struct Case {
    const char* message;
    const char* shown;
  };
  for (const Case& c : {
           Case{"We use data. Terms of Service: https://example.com/terms Privacy Policy: https://example.com/privacy "
                "Do you agree?",
                "We use data. Do you agree?"},
           Case{"データを利用します。\n・利用規約：https://example.com/terms\n・プライバシーポリシー：https://example.com/"
                "privacy\n同意しますか？",
                "データを利用します。\n同意しますか？"},
           // A longer address that starts like a link's stays whole.
           Case{"詳しくはhttps://example.com/privacy/partnersをご覧ください。",
                "詳しくはhttps://example.com/privacy/partnersをご覧ください。"},
           Case{"No address here.\n\nSecond paragraph.", "No address here.\n\nSecond paragraph."},
       }) {
    EXPECT_EQ(DefaultDialog::WithoutAddresses(c.message, links), c.shown) << c.message;
  }
}

}  // namespace
}  // namespace zorbel
