// Starts a program and prints the milliseconds from its start until the X server (DISPLAY) maps
// its first top-level window, and until something is first drawn into that window, its first
// painted frame; then ends it. Without a window manager a top-level window is a child of the
// root window, whose creation and mapping the root's substructure events report; the drawing,
// the DAMAGE extension's report on the window, asked for as soon as the window is created.
//   time_to_map PROGRAM [ARGUMENT...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "time_to_map: no X server on DISPLAY\n");
    return 1;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (damage == nullptr || !damage->present) {
    std::fprintf(stderr, "time_to_map: the X server has no DAMAGE extension\n");
    return 1;
  }
  std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                           nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so that the root reports before the program starts.
  std::free(xcb_request_check(connection, xcb_change_window_attributes_checked(
                                              connection, root, XCB_CW_EVENT_MASK, &events)));

  const auto started = std::chrono::steady_clock::now();
  const auto since = [started] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
        .count();
  };
  const pid_t program = fork();
  if (program == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  double mapped = -1;
  double painted = -1;
  while (painted < 0) {
    xcb_generic_event_t* event = xcb_wait_for_event(connection);
    if (event == nullptr) break;
    const auto type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                        XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      xcb_flush(connection);
    } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
      mapped = since();
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped >= 0) {
      painted = since();
    }
    std::free(event);
  }
  kill(program, SIGTERM);
  waitpid(program, nullptr, 0);
  xcb_disconnect(connection);
  if (painted < 0) return 1;
  std::printf("%.2f %.2f\n", mapped, painted);
  return 0;
}
