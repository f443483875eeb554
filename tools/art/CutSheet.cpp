/*
 * Cuts the pictures of one SVG sheet. The whole sheet is rendered once by an external program, at
 * a zoom that covers the largest density wanted, and read back as a bitmap. Each view is then
 * cropped out and scaled down step by step, with one patch per density. densitiesOf decides both
 * the zoom and the steps, so the two agree.
 */
#include "Cuts.h"
#include "Sheet.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

namespace art {
namespace {

// At least one texel, however thin the picture.
int texelsFor(float units, float density) {
  return std::max(1, static_cast<int>(std::lround(units * density)));
}

bool fitsPage(const View& view, float density) {
  // The 2 is the border that cutPatch adds, so the longest side may be 4094 texels.
  return texelsFor(std::max(view.width, view.height), density) + 2 <= pageSide;
}

/// A picture is stored at several densities and drawn from the nearest, so that it neither blurs
/// on a sharp screen nor shimmers when small. Largest first.
std::vector<float> densitiesOf(const View& view) {
  if (!fitsPage(view, view.density)) {
    throw std::runtime_error(
        fmt::format("{}: {} is more than {} texels across", view.place, view.name, pageSide - 2));
  }
  const bool isSoft = view.density < 1;
  // A picture that asks for less than one texel per unit gets that single level, neither doubled
  // nor halved.
  if (isSoft) return {view.density};

  std::vector<float> densities;
  // The doubled level is optional: a picture too large for it just starts at its own density.
  if (fitsPage(view, view.density * 2)) densities.push_back(view.density * 2);
  // Scenery and panels never shrink far, and their smaller copies would be most of the waste.
  const float least = view.width * view.height > 200 * 200 ? 0.7f : 0.25f;
  float density = view.density;
  // A view of 100 by 100 at density 1 gets 2, 1, 0.5 and 0.25, while one of 300 by 300 stops after
  // 2 and 1. Density is at least 1 here, so the list is never empty and cutSheet can take its
  // front.
  while (density >= least) {
    densities.push_back(density);
    density /= 2;
  }
  return densities;
}

void runRenderer(const std::filesystem::path& svg, int zoom, const std::filesystem::path& png) {
  std::vector<std::string> words{"rsvg-convert", "--zoom", std::to_string(zoom),
                                 "--output",     png,      svg};
  // These pointers lead into the strings of `words`, which must stay unchanged until the process
  // is started. The list ends with a null, as posix_spawnp requires.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  // Waiting is needed because the caller reads the PNG next. Any status but 0 fails, be it an exit
  // code or a signal.
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(svg.string() + ": rsvg-convert could not render it");
  }
}

Json cutLevel(const Bitmap& bitmap, const View& view, float density) {
  Region region = bitmap.inkedRegion();
  // A picture with no ink still gets a patch, of one clear texel.
  if (region.width == 0) region = {0, 0, 1, 1};
  // Measured from the rounded size, so that the texels span the view exactly: 10.3 units on 10
  // texels make 1.03 units each.
  const float unitsAcross = view.width / static_cast<float>(bitmap.width());
  const float unitsDown = view.height / static_cast<float>(bitmap.height());

  Json level = cutPatch(bitmap, region);
  level["density"] = density;
  level["sharp"] = density > view.density;
  level["area"] = {region.x * unitsAcross, region.y * unitsDown, region.width * unitsAcross,
                   region.height * unitsDown};
  return level;
}

Json cutView(const Bitmap& render, int zoom, const View& view) {
  const auto scale = static_cast<float>(zoom);
  Bitmap bitmap = render.cropped({static_cast<int>(std::lround(view.x * scale)),
                                  static_cast<int>(std::lround(view.y * scale)),
                                  texelsFor(view.width, scale), texelsFor(view.height, scale)});
  Json picture{{"size", {view.width, view.height}},
               {"pivot", view.pivot},
               {"border", view.border},
               {"opaque", bitmap.isOpaque()}};
  for (const float density : densitiesOf(view)) {
    // Each level is made from the one before, so the densities must come largest first. Otherwise
    // a level would be enlarged from a smaller one.
    bitmap = bitmap.resized(texelsFor(view.width, density), texelsFor(view.height, density));
    picture["levels"].push_back(cutLevel(bitmap, view, density));
  }
  return picture;
}

}  // namespace

Json cutSheet(const std::filesystem::path& svg, const std::string& name,
              const std::filesystem::path& scratch) {
  const Sheet sheet = Sheet::read(svg, name);
  // A whole zoom puts the views' edges exactly between texels.
  int zoom = 1;
  for (const View& view : sheet.views) {
    // The front is the largest density, so no view has to be enlarged from the render. A largest
    // density of 2.5 gives a zoom of 3.
    zoom = std::max(zoom, static_cast<int>(std::ceil(densitiesOf(view).front())));
  }
  runRenderer(svg, zoom, scratch);
  const Bitmap render = Bitmap::loadPng(scratch);
  std::filesystem::remove(scratch);

  Json cuts;
  for (const View& view : sheet.views) cuts["pictures"][view.name] = cutView(render, zoom, view);
  return cuts;
}

}  // namespace art
