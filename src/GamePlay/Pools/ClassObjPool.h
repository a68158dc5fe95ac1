#pragma once

#include "Engine/Base/Ref.h"

#include <cstdint>

template <class T>
class ClassObjPool;

/// The base of plain objects that come from a `ClassObjPool`.
class PooledClassObject : public RefCounted {
public:
    /// The object stays usable afterwards.
    void Release() { OnRelease(); }

    /// Counts the objects of each class from 1, in the order of handing out.
    std::uint32_t GetUsingSeq() const { return usingSeq; }

protected:
    virtual void OnInit() = 0;
    virtual void OnRelease() = 0;

private:
    template <class T>
    friend class ClassObjPool;

    std::uint32_t usingSeq = 0;
};

/// Hands out numbered, initialised objects. It never hands one out twice, because owners go on
/// using objects that they have released. Main thread.
template <class T>
class ClassObjPool {
public:
    static Ref<T> Get() {
        Ref<T> made = MakeRef<T>();
        PooledClassObject& object = *made;
        object.usingSeq = ++reqSeq;
        object.OnInit();
        return made;
    }

private:
    static inline std::uint32_t reqSeq = 0;
};
