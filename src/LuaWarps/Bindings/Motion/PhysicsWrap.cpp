#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PrimitiveColliders.h"
#include "Engine/Render/Mesh.h"
#include "LuaWarps/Bindings/Motion/MotionWraps.h"

void PhysicsWrap::Register(Module& module) {
    module.Class<Collider>("Collider")
        .Property<&Collider::GetBounds>("bounds")
        .Property<&Collider::GetCenter, &Collider::SetCenter>("center")
        .Variable<&Collider::isTrigger>("isTrigger");
    module.Class<BoxCollider>("BoxCollider")
        .Property<&BoxCollider::GetSize, &BoxCollider::SetSize>("size");
    module.Class<SphereCollider>("SphereCollider")
        .Property<&SphereCollider::GetRadius, &SphereCollider::SetRadius>("radius");
    module.Class<CapsuleCollider>("CapsuleCollider")
        .Property<&CapsuleCollider::GetRadius, &CapsuleCollider::SetRadius>("radius")
        .Property<&CapsuleCollider::GetHeight, &CapsuleCollider::SetHeight>("height");
    module.Class<MeshCollider>("MeshCollider")
        .Property<&MeshCollider::GetSharedMesh, &MeshCollider::SetSharedMesh>("sharedMesh");

    module.Record<RaycastHit>("RaycastHit")
        .ReadOnly<&RaycastHit::collider>("collider")
        .ReadOnly<&RaycastHit::point>("point")
        .ReadOnly<&RaycastHit::normal>("normal")
        .ReadOnly<&RaycastHit::distance>("distance");

    module.Library("Physics")
        .Function<&Physics::Raycast>("Raycast", Params("ray", "maxDistance", "layerMask"),
                                     Defaults(INFINITY, DefaultRaycastLayers))
        .Function<&Physics::RaycastAll>("RaycastAll", Params("ray", "maxDistance", "layerMask"),
                                        Defaults(INFINITY, DefaultRaycastLayers))
        .Function<&Physics::OverlapSphere>("OverlapSphere", Params("center", "radius", "layerMask"),
                                           Defaults(AllLayers))
        .Function<&Physics::OverlapBox>("OverlapBox",
                                        Params("center", "halfSize", "rotation", "layerMask"),
                                        Defaults(Quaternion(), AllLayers))
        .Constant("AllLayers", AllLayers)
        .Constant("DefaultRaycastLayers", DefaultRaycastLayers);

    module.Class<Collider2D>("Collider2D")
        .Function<&Collider2D::OverlapPoint>("OverlapPoint", Params("point"))
        .Variable<&Collider2D::offset>("offset");
    module.Class<BoxCollider2D>("BoxCollider2D").Variable<&BoxCollider2D::size>("size");
    module.Class<CircleCollider2D>("CircleCollider2D")
        .Variable<&CircleCollider2D::radius>("radius");
    module.Class<PolygonCollider2D>("PolygonCollider2D")
        .Variable<&PolygonCollider2D::points>("points");

    module.Record<RaycastHit2D>("RaycastHit2D")
        .ReadOnly<&RaycastHit2D::collider>("collider")
        .ReadOnly<&RaycastHit2D::point>("point")
        .ReadOnly<&RaycastHit2D::normal>("normal")
        .ReadOnly<&RaycastHit2D::distance>("distance");

    module.Library("Physics2D")
        .Function<&Physics2D::Raycast>("Raycast",
                                       Params("origin", "direction", "maxDistance", "layerMask"),
                                       Defaults(INFINITY, DefaultRaycastLayers))
        .Function<&Physics2D::OverlapPoint>("OverlapPoint", Params("point", "layerMask"),
                                            Defaults(DefaultRaycastLayers));
}
