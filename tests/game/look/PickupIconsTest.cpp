// The pickups' pictures, drawn from their models: each shows its model, fitted and outlined, and
// no two are alike. The sheet of all of them is kept beside the test binary, for a person to look at.
#include "game/look/PickupIcons.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "game/PickupKinds.h"
#include "game/look/PickupModels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

float coverage(const engine::Texture& t) {
    int opaque = 0;
    for (std::size_t i = 3; i < t.pixels().size(); i += 4) opaque += t.pixels()[i] > 128 ? 1 : 0;
    return static_cast<float>(opaque) / static_cast<float>(t.width() * t.height());
}

// The pictures side by side, eight to a row, over a mid grey.
void keepSheet(const std::vector<std::shared_ptr<engine::Texture>>& icons) {
    constexpr int kColumns = 8, kCell = 128;
    const int rows = static_cast<int>((icons.size() + kColumns - 1) / kColumns);
    const int width = kColumns * kCell, height = rows * kCell;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width * height * 4), 0);
    for (std::size_t n = 0; n < icons.size(); ++n) {
        const int ox = static_cast<int>(n % kColumns) * kCell, oy = static_cast<int>(n / kColumns) * kCell;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const std::uint8_t* p = &icons[n]->pixels()[static_cast<std::size_t>((y * kCell + x) * 4)];
                std::uint8_t* q = &sheet[static_cast<std::size_t>(((oy + y) * width + ox + x) * 4)];
                for (int k = 0; k < 3; ++k) q[k] = static_cast<std::uint8_t>((p[k] * p[3] + 120 * (255 - p[3])) / 255);
                q[3] = 255;
            }
        }
    }
    engine::writePng(std::filesystem::current_path() / "pickup_icons.png", width, height, sheet);
}

TEST(PickupIcons, EveryKindShowsItsOwnFittedModel) {
    std::vector<std::shared_ptr<engine::Texture>> icons;
    for (const PickupKind& row : PickupKinds::kAll) {
        const std::string_view kind = row.tag;
        auto icon = pickupIcon(kind);
        ASSERT_TRUE(icon) << kind;
        EXPECT_EQ(icon->width(), 128);
        const float covered = coverage(*icon);
        EXPECT_GT(covered, 0.12f) << kind << " is too small or missing";
        EXPECT_LT(covered, 0.8f) << kind << " overflows its picture";
        EXPECT_EQ(icon, pickupIcon(kind)) << "made once";
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_NE(icon->pixels(), icons[i]->pixels()) << kind << " looks like " << PickupKinds::kAll[i].tag;
        }
        icons.push_back(icon);
    }
    EXPECT_EQ(pickupIcon("Obstracles"), nullptr);
    keepSheet(icons);
}

} // namespace
} // namespace game
