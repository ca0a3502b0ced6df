#pragma once
// A walk through every screen of the game in one window: at each stop the
// visible interactive nodes are checked against the window's safe area and
// the thumb's size, and, when ZORBEL_SCREENSHOT_DIR names a folder, the frame
// is written there as WINDOW/NN-STOP.png for a person to look at
// (scripts/screenshot-tour).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kit/math/vec.h"
#include "point_system_player.h"
#include "ui/layers.h"

namespace zorbel::e2e {

// A window and, optionally, a simulated safe area (window pixels, y down).
struct TourWindow {
  std::string name;
  int width, height;
  std::optional<kit::Rect> safe;

  std::vector<std::string> Args() const {
    std::vector<std::string> args = {"--width", std::to_string(width), "--height", std::to_string(height)};
    if (safe) {
      char text[96];
      std::snprintf(text, sizeof text, "%g,%g,%g,%g", safe->x, safe->y, safe->w, safe->h);
      args.insert(args.end(), {"--safe-area", text});
    }
    return args;
  }
  // Window pixels per canvas unit: the width over 1080, or the height over
  // 1920 for a window wider than 9:16 (the portrait column in the middle).
  double Scale() const {
    const bool wide = width * 1920.0 > height * 1080.0 + 0.5;
    return wide ? height / 1920.0 : width / 1080.0;
  }
  // Where the interface may put a control: the safe area within the column.
  kit::Rect Allowed() const {
    const double k = Scale();
    const double columnW = 1080 * k, columnX = (width - columnW) / 2;
    double x0 = std::max(columnX, 0.0), x1 = std::min(columnX + columnW, double(width));
    double y0 = 0, y1 = height;
    if (safe) {
      x0 = std::max(x0, double(safe->x));
      x1 = std::min(x1, double(safe->x + safe->w));
      y0 = std::max(y0, double(safe->y));
      y1 = std::min(y1, double(safe->y + safe->h));
    }
    return kit::Rect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
  }
};

inline void PrintTo(const TourWindow& window, std::ostream* out) { *out << window.name; }

inline std::string ScreenshotRoot() {
  const char* dir = std::getenv("ZORBEL_SCREENSHOT_DIR");
  return dir && *dir ? dir : "";
}

// One game process of a tour, with the stops it has made.
class Tour {
 public:
  Tour(const TourWindow& window, GameProcess& game, std::string run) : window_(window), game_(game), run_(run) {}

  // Checks every visible interactive node and takes the screenshot.
  void Stop(const std::string& stop) {
    Check(stop);
    Shot(stop);
  }
  // Only the screenshot (a moment in an animation, where a control is still
  // sliding in and is checked once it rests).
  void Shot(const std::string& stop) {
    const std::string root = ScreenshotRoot();
    if (root.empty()) return;
    fs::path dir = fs::path(root) / window_.name;
    fs::create_directories(dir);
    char file[160];
    std::snprintf(file, sizeof file, "%s-%02d-%s.png", run_.c_str(), ++shots_, stop.c_str());
    game_.Send({{"cmd", "screenshot"}, {"path", (dir / file).string()}});
  }
  void Check(const std::string& stop) {
    const kit::Rect allowed = window_.Allowed();
    const double minSide = 88 * window_.Scale();
    const double columnW = 1080 * window_.Scale(), columnX = (window_.width - columnW) / 2;
    // A node that moves from one frame to the next (a banner sliding in or
    // out) is checked where it comes to rest, at a later stop.
    const json before = game_.Send({{"cmd", "nodes"}}).value("nodes", json::array());
    game_.Step(1);
    const json nodes = game_.Send({{"cmd", "nodes"}}).value("nodes", json::array());
    auto moving = [&](const json& n) {
      for (const json& b : before)
        if (b["name"] == n["name"]) return b["x"] != n["x"] || b["y"] != n["y"] || b["w"] != n["w"] || b["h"] != n["h"];
      return false;
    };
    EXPECT_FALSE(nodes.empty()) << At(stop);
    CheckLayers(stop, nodes);
    // The footer banner draws over the game: nothing else may lie under it.
    std::optional<json> banner;
    for (const json& n : nodes)
      if (n.value("name", "") == "AdBanner") banner = n;
    for (const json& n : nodes) {
      const double x = n["x"], y = n["y"], w = n["w"], h = n["h"];
      const std::string name = n["name"];
      // Parked outside the window between uses (slid away, not shown).
      if (y + h <= 0 || x + w <= 0 || y >= window_.height || x >= window_.width || moving(n)) continue;
      // A control resting half outside the game's column (the point menu's
      // side tab) counts by the part the player sees and can tap.
      const double vx0 = std::max(x, columnX), vx1 = std::min(x + w, columnX + columnW);
      EXPECT_GE(vx0, allowed.x - 0.5) << name << " " << At(stop);
      EXPECT_GE(y, allowed.y - 0.5) << name << " " << At(stop);
      EXPECT_LE(vx1, allowed.x + allowed.w + 0.5) << name << " " << At(stop);
      EXPECT_LE(y + h, allowed.y + allowed.h + 0.5) << name << " " << At(stop);
      EXPECT_GE(std::min(vx1 - vx0, h), minSide - 0.5) << name << " " << At(stop);
      if (banner && name.rfind("Ad", 0) != 0) {
        const double bx = (*banner)["x"], by = (*banner)["y"], bw = (*banner)["w"], bh = (*banner)["h"];
        const bool under = vx0 < bx + bw - 0.5 && vx1 > bx + 0.5 && y < by + bh - 0.5 && y + h > by + 0.5;
        EXPECT_FALSE(under) << name << " lies under the footer banner " << At(stop);
      }
    }
  }
  // What is drawn over what (ui/layers.h), on the nodes of one frame: while
  // a modal popup takes taps, no control of a plain layer above it stays
  // live over it (the slot's close over its prize popup), and the rectangle
  // advert neither lies on the footer banner nor comes within 44 px (88
  // canvas units) of a control of the topmost popup, or of any live control
  // when no popup is up.
  void CheckLayers(const std::string& stop, const json& nodes) const {
    using ui::Layer;
    auto modal = [](int order) {
      switch (ui::LayerOf(order)) {
        case Layer::Hud:
        case Layer::SceneScreen:
        case Layer::Notices:
        case Layer::ItemWindow:
        case Layer::ItemEffects:
        case Layer::ScreenClose:
        case Layer::Adverts:
          return false;
        default:
          return true;
      }
    };
    auto advert = [](const json& n) { return n.value("name", "").rfind("Ad", 0) == 0; };
    int top = -1;  // the order of the topmost modal layer a tap reaches
    for (const json& n : nodes)
      if (!advert(n) && n.value("reachable", false) && modal(n.value("order", 0)))
        top = std::max(top, n.value("order", 0));
    for (const json& n : nodes) {
      const int order = n.value("order", 0);
      if (top >= 0 && !advert(n) && n.value("reachable", false) && order > top && !modal(order))
        ADD_FAILURE() << n["name"] << " (" << ui::kLayers[size_t(ui::LayerOf(order))].name << ") is live over a popup "
                      << At(stop);
    }
    const double gap = 88 * window_.Scale();
    auto distance = [](const json& a, const json& b) {
      const double dx = std::max({0.0, b["x"].get<double>() - (a["x"].get<double>() + a["w"].get<double>()),
                                  a["x"].get<double>() - (b["x"].get<double>() + b["w"].get<double>())});
      const double dy = std::max({0.0, b["y"].get<double>() - (a["y"].get<double>() + a["h"].get<double>()),
                                  a["y"].get<double>() - (b["y"].get<double>() + b["h"].get<double>())});
      // Half a pixel of rounding where two views meet edge to edge.
      const bool overlap = a["x"].get<double>() < b["x"].get<double>() + b["w"].get<double>() - 0.5 &&
                           b["x"].get<double>() < a["x"].get<double>() + a["w"].get<double>() - 0.5 &&
                           a["y"].get<double>() < b["y"].get<double>() + b["h"].get<double>() - 0.5 &&
                           b["y"].get<double>() < a["y"].get<double>() + a["h"].get<double>() - 0.5;
      return overlap ? -1.0 : std::hypot(dx, dy);
    };
    for (const json& rect : nodes) {
      if (rect.value("name", "") != "AdRectangle") continue;
      for (const json& n : nodes) {
        if (n.value("name", "") == "AdBanner") {
          EXPECT_GE(distance(rect, n), 0.0) << "the rectangle advert lies on the footer banner " << At(stop);
          continue;
        }
        if (advert(n)) continue;
        const bool counts = top >= 0 ? n.value("order", 0) >= top : n.value("reachable", false);
        if (counts) {
          EXPECT_GE(distance(rect, n), gap - 0.5) << "the rectangle advert comes within 44 px of " << n["name"] << " "
                                                  << At(stop);
        }
      }
    }
  }
  std::string At(const std::string& stop) const { return "at " + run_ + "/" + stop + " in " + window_.name; }

  // Steps `frames` frames one at a time; every ball centre stays inside the box.
  void EveryBallInsideTheBox(const std::string& stop, int frames, int shotAt = -1) {
    int outside = 0;
    for (int f = 0; f < frames && !game_.Gone(); ++f) {
      game_.Step(1);
      if (f == shotAt) Shot(stop);
      for (const json& ball : game_.State()["puzzle"]["balls"]) {
        if (ball.value("inside", true)) continue;
        if (++outside <= 3)
          ADD_FAILURE() << "ball " << ball["uuid"] << " at (" << ball["x"] << ", " << ball["y"] << ") frame " << f
                        << " " << At(stop);
      }
    }
  }

 private:
  const TourWindow& window_;
  GameProcess& game_;
  std::string run_;
  int shots_ = 0;
};

}  // namespace zorbel::e2e
