// Loads the plug-in named on the command line and prints its answer; linked
// with nothing of the string pack's.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    void* plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (plugin == nullptr) {
        std::printf("dlopen: %s\n", dlerror());
        return 1;
    }
    auto answer = reinterpret_cast<const char* (*)()>(dlsym(plugin, "pluginAnswer"));
    if (answer == nullptr) return 1;
    std::printf("%s\n", answer());
    return dlclose(plugin) == 0 ? 0 : 1;
}
