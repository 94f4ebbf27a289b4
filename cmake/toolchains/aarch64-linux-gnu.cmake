# ARM64 Linux with Debian's cross compiler (g++-aarch64-linux-gnu); programs run
# under qemu-aarch64 (qemu-user) with the target's libraries from /usr/aarch64-linux-gnu.
# With -DLUMIQUOT_PURE_ONLY=ON it builds lumiquot_pure_tests:
#   cmake -S . -B build-aarch64 -G Ninja -DLUMIQUOT_PURE_ONLY=ON \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
#   cmake --build build-aarch64 --target lumiquot_pure_tests
#   qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/tests/lumiquot_pure_tests
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
