#include <cstdio>

int main() {
    std::puts("Velmarto " VELMARTO_VERSION);
}
