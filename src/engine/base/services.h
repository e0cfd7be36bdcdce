#pragma once

/// The lifetime of one launch. Services made while it lives are destroyed with it, newest first, so that nothing
/// carries over to the next launch in the same process. There is one at a time.
class ServiceScope {
public:
    ServiceScope() = default;
    ServiceScope(const ServiceScope&) = delete;
    ~ServiceScope();

    static void AtEnd(void (*destroy)());
};

namespace detail {
template <class T>
inline T* service = nullptr;

template <class T>
[[gnu::noinline]] T& MakeService() {
    service<T> = new T;
    ServiceScope::AtEnd([] {
        delete service<T>;
        service<T> = nullptr;
    });
    return *service<T>;
}
}  // namespace detail

/// This launch's one T, default-constructed on first use. A service that needs another in its destructor asks for it
/// in its constructor. All nodes and resources are gone before the first service is destroyed.
template <class T>
T& Service() {
    return detail::service<T> ? *detail::service<T> : detail::MakeService<T>();
}
