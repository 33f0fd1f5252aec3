#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need; does nothing when all are present.
# `install-deps.sh bench` also installs what only the benchmarks use; `install-deps.sh fuzz` what the fuzz
# build needs (clang and libc++ with libFuzzer).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev libzstd-dev zlib1g-dev libfmt-dev librust-blake3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libglfw3-dev libvulkan-dev mesa-vulkan-drivers vulkan-validationlayers xvfb
  glslc spirv-tools libpng-dev
)
if [ "${1:-}" = fuzz ]; then
  packages+=(clang-16 libc++-16-dev libc++abi-16-dev libclang-rt-16-dev)
fi

# msgpack-c is the yardstick of the decoder benchmark, never a dependency of the program.
if [ "${1:-}" = bench ]; then packages+=(libmsgpack-cxx-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
