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
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
        .Function<&Rect::FromMinMax>("FromMinMax")
        .Function<&Rect::Contains>("Contains")
        .Function<&Rect::Overlaps>("Overlaps")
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
        .Constructor<int, int, int, int>(Defaults(0, 0, 0, 0))
        .Variable<&RectOffset::left>("left")
        .Variable<&RectOffset::right>("right")
        .Variable<&RectOffset::top>("top")
        .Variable<&RectOffset::bottom>("bottom")
        .Property<&RectOffset::GetHorizontal>("horizontal")
        .Property<&RectOffset::GetVertical>("vertical");
}

void RegisterSolids(Module& module) {
    module.Record<Ray>("Ray")
        .Constructor<Vector3, Vector3>()
        .Function<&Ray::GetPoint>("GetPoint")
        .Variable<&Ray::origin>("origin")
        .ReadOnly<&Ray::direction>("direction");

    module.Record<Plane>("Plane")
        .Constructor<Vector3, float>()
        .Constructor<Vector3, Vector3>()
        .Function<&Plane::GetDistanceToPoint>("GetDistanceToPoint")
        .Function<&Plane::Raycast>("Raycast")
        .ReadOnly<&Plane::normal>("normal")
        .Variable<&Plane::distance>("distance");

    module.Record<Bounds>("Bounds")
        .Constructor<Vector3, Vector3>()
        .Function("Encapsulate", [](Bounds& self, Vector3 point) { self.Encapsulate(point); })
        .Function("Encapsulate", [](Bounds& self, Bounds other) { self.Encapsulate(other); })
        .Function<&Bounds::Contains>("Contains")
        .Function<&Bounds::Intersects>("Intersects")
        .Function<&Bounds::ClosestPoint>("ClosestPoint")
        .Function<&Bounds::Raycast>("Raycast")
        .Variable<&Bounds::center>("center")
        .Variable<&Bounds::size>("size")
        .Property<&Bounds::GetExtents>("extents")
        .Property<&Bounds::GetMin>("min")
        .Property<&Bounds::GetMax>("max");
}

void RegisterMatrix(Module& module) {
    module.Record<Matrix4x4>("Matrix4x4")
        .Function<&Matrix4x4::TRS>("TRS")
        .Function<&Matrix4x4::Perspective>("Perspective")
        .Function<&Matrix4x4::Ortho>("Ortho")
        .Function<&Matrix4x4::MultiplyPoint>("MultiplyPoint")
        .Function<&Matrix4x4::MultiplyVector>("MultiplyVector")
        .Function("Get", [](const Matrix4x4& m, int row,
                            int column) { return m(Line(row), Line(column)); })
        .Function("Set", [](Matrix4x4& m, int row, int column,
                            float value) { m(Line(row), Line(column)) = value; })
        .Function("__mul", [](const Matrix4x4& a, const Matrix4x4& b) { return a * b; })
        .Property<&Matrix4x4::Identity>("identity")
        .Property<&Matrix4x4::Inverse>("inverse")
        .Property<&Matrix4x4::Transposed>("transpose")
        .Property<&Matrix4x4::Determinant>("determinant");
}

void RegisterColor32(Module& module) {
    module.Record<Color32>("Color32")
        .Constructor<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>(Defaults(255))
        .Function<&Color32::From>("From")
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
