#pragma once

class CObject;

struct CRuntimeClass
{
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)(); // null unless the class is declared with DECLARE_DYNCREATE

    // The caller owns the object. Null if the class can't be created this way.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject
{
public:
    static constexpr CRuntimeClass s_runtimeClass = {"CObject", nullptr, nullptr};
    virtual const CRuntimeClass* GetRuntimeClass() const { return &s_runtimeClass; }
    virtual ~CObject() = default;

protected:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

#define DECLARE_DYNAMIC(Class)                                                                     \
public:                                                                                            \
    static const CRuntimeClass s_runtimeClass;                                                     \
    static const CRuntimeClass* GetThisClass()                                                     \
    {                                                                                              \
        return &s_runtimeClass;                                                                    \
    }                                                                                              \
    const CRuntimeClass* GetRuntimeClass() const override                                          \
    {                                                                                              \
        return &s_runtimeClass;                                                                    \
    }

#define DECLARE_DYNCREATE(Class)                                                                   \
    DECLARE_DYNAMIC(Class)                                                                         \
    static CObject* CreateObject();

#define IMPLEMENT_DYNAMIC(Class, Base)                                                             \
    const CRuntimeClass Class::s_runtimeClass = {#Class, &Base::s_runtimeClass, nullptr};

#define IMPLEMENT_DYNCREATE(Class, Base)                                                           \
    CObject* Class::CreateObject()                                                                 \
    {                                                                                              \
        return new Class;                                                                          \
    }                                                                                              \
    const CRuntimeClass Class::s_runtimeClass = {#Class, &Base::s_runtimeClass, CreateObject};
