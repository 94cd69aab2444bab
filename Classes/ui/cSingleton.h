#pragma once
// The managers' singleton: sharedClass() makes the one instance on first use, purgeSharedClass()
// deletes it. Main thread only. T befriends cSingleton<T> when its constructor is not public.
template <typename T>
class cSingleton {
public:
    static T* sharedClass() {
        if (!s_pInstance) s_pInstance = new T;
        return s_pInstance;
    }
    static void purgeSharedClass() {
        T* instance = s_pInstance;
        s_pInstance = nullptr;
        delete instance;
    }
    static bool hasInstance() { return s_pInstance != nullptr; }

protected:
    cSingleton() = default;
    virtual ~cSingleton() = default;

private:
    static T* s_pInstance;
};

template <typename T>
T* cSingleton<T>::s_pInstance = nullptr;
