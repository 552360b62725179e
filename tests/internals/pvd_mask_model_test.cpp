#include "dialogs/pvd_mask/pvd_mask_model.h"

#include <gmock/gmock.h>

#include <climits>

#include "portable/printers.h"

namespace lumora {
namespace {

using Points = std::vector<Point>;
using testing::ElementsAre;
using testing::IsEmpty;

Points Square(int left, int top, int side) {
    return {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
}

PVDMaskSetting SettingWith(const std::vector<Points>& polygons) {
    PVDMaskSetting setting;
    for (size_t place = 0; place < polygons.size(); ++place) {
        std::ranges::copy(polygons[place], setting.points[place].begin());
        setting.pointCounts[place] = polygons[place].size();
    }
    return setting;
}

struct Editing : PvdMaskModel {
    explicit Editing(const std::vector<Points>& polygons)
        : PvdMaskModel(SettingWith(polygons), kStandardSize) {}

    Points At(int place) const { return {Setting().Polygon(place).begin(), Setting().Polygon(place).end()}; }

    void Drag(Point from, const Points& path) {
        Press(from);
        for (const Point point : path) MoveTo(point);
        Release(path.empty() ? from : path.back());
    }
};

TEST(PvdMaskEditing, NewPolygonsTakeTheFirstFreePlaceUntilAllAreInUse) {
    Editing model({Square(50, 50, 20), {}, Square(150, 50, 20)});
    model.AddPolygon();
    EXPECT_EQ(model.At(1), Square(10, 10, 90));
    EXPECT_THAT(model.At(3), IsEmpty());
    for (int i = 0; i < 12; ++i) model.AddPolygon();
    EXPECT_THAT(model.Setting().pointCounts, testing::Each(4));
}

TEST(PvdMaskEditing, ACoveredVertexIsGrabbedRaisedAndFollowsTheMouseToTheEdge) {
    Editing model({{}, Square(50, 50, 100), {}, Square(100, 100, 20)});
    model.Drag({105, 95}, {{900, -40}});
    EXPECT_EQ(model.SelectedPolygon(), 1);
    EXPECT_THAT(model.At(1), ElementsAre(Point{319, 0}, Point{120, 100}, Point{120, 120}, Point{100, 120}));
    EXPECT_EQ(model.At(3), Square(50, 50, 100));
}

TEST(PvdMaskEditing, APolygonStopsShortOfTheEdge) {
    Editing model({Square(50, 50, 60)});
    model.Drag({80, 80}, {{30, 100}});
    EXPECT_EQ(model.At(0), Square(6, 64, 60));
    model.Drag({40, 90}, {{20, 91}});
    EXPECT_EQ(model.At(0), Square(6, 64, 60));
}

TEST(PvdMaskEditing, AddedVerticesFallIntoTheOutlineUpToTheLimit) {
    Editing model({Square(50, 50, 60)});
    model.AddVertex({130, 80});
    EXPECT_EQ(model.At(0).size(), 4u);
    model.Drag({80, 80}, {});
    model.AddVertex({130, 80});
    EXPECT_EQ(model.At(0), (Points{{50, 50}, {110, 50}, {130, 80}, {110, 110}, {50, 110}}));
    for (int i = 0; i < 60; ++i) model.AddVertex({60 + i, 200});
    EXPECT_EQ(model.Setting().pointCounts[0], 50);
}

TEST(PvdMaskEditing, TheMenuDeletesDownToATriangleAndLeavesNoStaleSelection) {
    Editing model({Square(50, 50, 60), Square(200, 50, 60)});
    EXPECT_FALSE(model.SelectForMenu({150, 200}));
    for (const Point corner : {Point{110, 50}, Point{50, 50}}) {
        ASSERT_TRUE(model.SelectForMenu(corner));
        model.DeleteSelectedVertex();
    }
    EXPECT_EQ(model.At(0), (Points{{50, 50}, {110, 110}, {50, 110}}));

    ASSERT_TRUE(model.SelectForMenu({50, 50}));  // The user dismisses this menu.
    model.Drag({230, 80}, {{240, 90}});
    EXPECT_EQ(model.At(0), Square(210, 60, 60));

    model.DeleteSelectedPolygon();
    model.AddVertex({100, 200});
    EXPECT_THAT(model.At(0), IsEmpty());
}

TEST(PvdMaskEditing, TheBandDeletesWhatItTouchesUntilABoxIsGrabbed) {
    const Points triangle{{100, 100}, {200, 100}, {100, 200}};
    Editing model({triangle, Square(220, 100, 40), Square(220, 20, 40)});
    model.ArmDeleteMode();
    model.Drag({110, 110}, {});
    model.Drag({110, 110}, {{400, 110}, {120, 120}});
    model.Drag({220, 130}, {{180, 190}});
    EXPECT_EQ(model.At(0), triangle);
    EXPECT_THAT(model.At(1), IsEmpty());
    model.Drag({90, 90}, {{100, 100}});
    EXPECT_THAT(model.At(0), IsEmpty());

    model.Drag({2, 2}, {});
    model.Drag({210, 10}, {{240, 40}});
    EXPECT_EQ(model.At(2).size(), 4u);
}

TEST(PvdMaskEditing, GaugesStayInThePictureAndKeepTheirCornerWhenResized) {
    Editing model({});
    model.Drag({22, 22}, {{102, 52}, {319, 52}});
    model.SetVehicleSize(2);
    EXPECT_EQ(model.VehicleGauge().box, (Rect{100, 50, 116, 66}));
    model.Drag({2, 2}, {{12, 12}, {-5, 12}, {50, 50}});
    model.SetPeopleSize(1);
    EXPECT_EQ(model.PeopleGauge().box, (Rect{10, 10, 14, 14}));
}

TEST(PvdMaskEditing, WildStoredValuesAreLimited) {
    PVDMaskSetting wild = SettingWith({{{INT_MIN, INT_MAX}, {7, 9}, {INT_MAX, 0}}});
    wild.peopleSizeIndex = 8;
    wild.vehicleSizeIndex = -1;
    wild.pointCounts[1] = -5;
    wild.pointCounts[9] = INT_MAX;
    const PVDMaskSetting stored = PvdMaskModel(wild, {640, 480}).Stored();
    EXPECT_EQ(stored.peopleSizeIndex, 7);
    EXPECT_EQ(stored.vehicleSizeIndex, 0);
    EXPECT_THAT(stored.pointCounts, ElementsAre(3, 0, 0, 0, 0, 0, 0, 0, 0, 50));
    EXPECT_THAT(stored.Polygon(0), ElementsAre(Point{0, 240}, Point{7, 9}, Point{320, 0}));
}

}  // namespace
}  // namespace lumora
