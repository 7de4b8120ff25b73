// The leak check passes over what Qt's TLS plugin leaves unfreed in OpenSSL: now and then, on a loaded machine, a
// refused handshake leaves the lookup of the system's certificate folders behind as the process ends, and that is
// Qt's to free, not ours. OpenSSL keeps no frame pointers, so only the full unwinder reaches the plugin's frames in
// an allocation's stack; with it, the suppression can name the plugin and still passes over nothing of ours.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqopensslbackend.so\n";
}
#endif
#endif
