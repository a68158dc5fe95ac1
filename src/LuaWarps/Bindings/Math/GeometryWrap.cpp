#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Rect.h"
#include "LuaWarps/Bindings/Math/MathWraps.h"

namespace {

int Line(int index) {
    return static_cast<int>(CheckIndex(index, 4));
}

void RegisterRectangles(Module& module) {
    module.Record<Rect>("Rect")
        .Constructor<float, float, float, float>(Params("x", "y", "width", "height"),
                                                 Defaults(0, 0, 0, 0))
        .Function<&Rect::FromMinMax>("FromMinMax", Params("min", "max"))
        .Function<&Rect::Contains>("Contains", Params("point"))
        .Function<&Rect::Overlaps>("Overlaps", Params("other"))
        .Variable<&Rect::x>("x")
        .Variable<&Rect::y>("y")
        .Variable<&Rect::width>("width")
        .Variable<&Rect::height>("height")
        .Property<&Rect::GetXMax>("xMax")
        .Property<&Rect::GetYMax>("yMax")
        .Property<&Rect::GetMin>("min")
        .Property<&Rect::GetMax>("max")
        .Property<&Rect::GetSize>("size")
        .Property<&Rect::GetCenter>("center");

    module.Record<RectOffset>("RectOffset")
        .Constructor<int, int, int, int>(Params("left", "right", "top", "bottom"),
                                         Defaults(0, 0, 0, 0))
        .Variable<&RectOffset::left>("left")
        .Variable<&RectOffset::right>("right")
        .Variable<&RectOffset::top>("top")
        .Variable<&RectOffset::bottom>("bottom")
        .Property<&RectOffset::GetHorizontal>("horizontal")
        .Property<&RectOffset::GetVertical>("vertical");
}

void RegisterSolids(Module& module) {
    module.Record<Ray>("Ray")
        .Constructor<Vector3, Vector3>(Params("origin", "direction"))
        .Function<&Ray::GetPoint>("GetPoint", Params("distance"))
        .Variable<&Ray::origin>("origin")
        .ReadOnly<&Ray::direction>("direction");

    module.Record<Plane>("Plane")
        .Constructor<Vector3, float>(Params("normal", "distance"))
        .Constructor<Vector3, Vector3>(Params("normal", "point"))
        .Function<&Plane::GetDistanceToPoint>("GetDistanceToPoint", Params("point"))
        .Function<&Plane::Raycast>("Raycast", Params("ray"))
        .ReadOnly<&Plane::normal>("normal")
        .Variable<&Plane::distance>("distance");

    module.Record<Bounds>("Bounds")
        .Constructor<Vector3, Vector3>(Params("center", "size"))
        .Function("Encapsulate", Params("point"),
                  [](Bounds& self, Vector3 point) { self.Encapsulate(point); })
        .Function("Encapsulate", Params("other"),
                  [](Bounds& self, Bounds other) { self.Encapsulate(other); })
        .Function<&Bounds::Contains>("Contains", Params("point"))
        .Function<&Bounds::Intersects>("Intersects", Params("other"))
        .Function<&Bounds::ClosestPoint>("ClosestPoint", Params("point"))
        .Function<&Bounds::Raycast>("Raycast", Params("ray"))
        .Variable<&Bounds::center>("center")
        .Variable<&Bounds::size>("size")
        .Property<&Bounds::GetExtents>("extents")
        .Property<&Bounds::GetMin>("min")
        .Property<&Bounds::GetMax>("max");
}

void RegisterMatrix(Module& module) {
    module.Record<Matrix4x4>("Matrix4x4")
        .Function<&Matrix4x4::TRS>("TRS", Params("position", "rotation", "scale"))
        .Function<&Matrix4x4::Perspective>("Perspective",
                                           Params("fieldOfView", "aspect", "near", "far"))
        .Function<&Matrix4x4::Ortho>("Ortho",
                                     Params("left", "right", "bottom", "top", "near", "far"))
        .Function<&Matrix4x4::MultiplyPoint>("MultiplyPoint", Params("point"))
        .Function<&Matrix4x4::MultiplyVector>("MultiplyVector", Params("v"))
        .Function(
            "Get", Params("row", "column"),
            [](const Matrix4x4& m, int row, int column) { return m(Line(row), Line(column)); })
        .Function("Set", Params("row", "column", "value"),
                  [](Matrix4x4& m, int row, int column, float value) {
                      m(Line(row), Line(column)) = value;
                  })
        .Function("__mul", Params("b"),
                  [](const Matrix4x4& a, const Matrix4x4& b) { return a * b; })
        .Property<&Matrix4x4::Identity>("identity")
        .Property<&Matrix4x4::Inverse>("inverse")
        .Property<&Matrix4x4::Transposed>("transpose")
        .Property<&Matrix4x4::Determinant>("determinant");
}

void RegisterColor32(Module& module) {
    module.Record<Color32>("Color32")
        .Constructor<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>(
            Params("r", "g", "b", "a"), Defaults(255))
        .Function<&Color32::From>("From", Params("c"))
        .Function<&Color32::ToColor>("ToColor")
        .Variable<&Color32::r>("r")
        .Variable<&Color32::g>("g")
        .Variable<&Color32::b>("b")
        .Variable<&Color32::a>("a");
}

} // namespace

void GeometryWrap::Register(Module& module) {
    RegisterRectangles(module);
    RegisterSolids(module);
    RegisterMatrix(module);
    RegisterColor32(module);
}
