#include <cstdio>

int main(int, char**) {
  std::puts("rocket: skeleton");
  return 0;
}
