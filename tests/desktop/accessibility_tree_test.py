"""What a screen reader finds of Kalorium over the AT-SPI bus, read with pyatspi.

Run inside dbus-run-session on an X display: starts the accessibility bus and the program, waits
for the main window in the registry's tree and checks the names and descriptions that Orca
reads, the notification that a calculation shows, and the solver that Alt+P opens with its
named controls and the notification of its answer. Exit status 0 when all hold, 1 with the differences, 77 where pyatspi is missing.
"""
import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi is not installed", file=sys.stderr)
    sys.exit(77)

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# (role, name): the description assistive technology reads for it.
EXPECTED = {
    (pyatspi.ROLE_TEXT, "Temperature 1"): "Temperature scales",
    (pyatspi.ROLE_TEXT, "Temperature 2"): "Temperature scales",
    (pyatspi.ROLE_PUSH_BUTTON, "Calculation"): "",
}


def find_window(program_pid, deadline, title="Kalorium"):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == program_pid:
                for window in application:
                    if window is not None and window.name == title:
                        return window
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(window, role, name):
    for node in walk(window):
        if node.getRole() == role and node.name == name:
            return node
    return None


def notification_shown(window, wanted):
    """Whether the window shows the notification wanted within ten seconds."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        notification = find(window, pyatspi.ROLE_NOTIFICATION, wanted)
        if notification is not None and notification.getState().contains(pyatspi.STATE_SHOWING):
            return True
        time.sleep(0.2)
    return False


def calculation_failures(window):
    """Types a temperature and presses Calculation through AT-SPI, as assistive technology
    can: the result is then shown as a notification, which Orca reads as it appears."""
    field = find(window, pyatspi.ROLE_TEXT, "Temperature 1")
    button = find(window, pyatspi.ROLE_PUSH_BUTTON, "Calculation")
    if field is None or button is None:
        return ["no temperature field or Calculation button to calculate with"]
    field.queryEditableText().setTextContents("100")
    action = button.queryAction()
    presses = [i for i in range(action.nActions) if action.getName(i).lower() == "press"]
    if not presses:
        return ["the Calculation button offers no press action"]
    action.doAction(presses[0])
    wanted = "100.00 °C, 212.00 °F, 373.15 K"
    if notification_shown(window, wanted):
        return []
    return [f"no notification {wanted!r} after Calculation"]


# (role, name) of controls of the solver that assistive technology must find.
SOLVER_CONTROLS = [
    (pyatspi.ROLE_RADIO_BUTTON, "Solve for temperature difference"),
    (pyatspi.ROLE_TEXT, "Temperature 1"),
    (pyatspi.ROLE_TEXT, "Temperature 2"),
    (pyatspi.ROLE_TEXT, "Answer"),
]


def solver_failures(program_pid):
    """Opens the solver with Alt+P, as a user does, on the main window's calculation (the
    temperature scales with 100 °C typed: the temperature difference), finds its named
    controls, and types the second temperature through AT-SPI: the answer is then shown as a
    notification, which Orca reads."""
    # The main window has the keyboard focus: the window manager gave it when it appeared.
    subprocess.run(["xdotool", "key", "alt+p"], check=False, timeout=20)
    window = find_window(program_pid, time.monotonic() + 10, "Solve for any quantity")
    if window is None:
        return ["Alt+P opened no solver window on the AT-SPI bus"]
    failures = [f"the solver has no {role} {name!r}"
                for role, name in SOLVER_CONTROLS if find(window, role, name) is None]
    # On Linux a list is named by its current item; a unit list tells its quantity in its
    # description, which Orca reads after it.
    descriptions = [node.description for node in walk(window)
                    if node.getRole() == pyatspi.ROLE_COMBO_BOX]
    if "Temperature 2 unit" not in descriptions:
        failures.append(f"no list of the solver describes 'Temperature 2 unit': {descriptions}")
    if failures:
        return failures
    # 20.0 °C − 100 °C = −80.0 °C, to the three figures of both.
    find(window, pyatspi.ROLE_TEXT, "Temperature 2").queryEditableText().setTextContents("20.0")
    wanted = "Temperature difference: \u221280.0 °C"
    if notification_shown(window, wanted):
        return []
    return [f"no notification {wanted!r} in the solver"]


def main():
    if not os.path.exists(BUS_LAUNCHER):
        print("at-spi2-core is not installed", file=sys.stderr)
        return 77
    bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"])
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        window = find_window(program.pid, time.monotonic() + 30)
        if window is None:
            print("the main window never appeared on the AT-SPI bus", file=sys.stderr)
            return 1
        found = {}
        list_keys = set()
        for node in walk(window):
            key = (node.getRole(), node.name)
            if key in EXPECTED:
                found[key] = node.description
            if node.getRole() == pyatspi.ROLE_COMBO_BOX:
                list_keys.add((node.name, node.description))
        failures = [
            f"{role.value_nick} {name!r}: description {found.get((role, name))!r}, "
            f"expected {wanted!r}"
            for (role, name), wanted in EXPECTED.items()
            if found.get((role, name)) != wanted
        ]
        # The scale list is the one list shown at start. A label names it, so Orca would not
        # read its name, the chosen scale: its description tells the scale, then its key.
        if not any(description == f"{name}, Alt+S" for name, description in list_keys):
            failures.append(f"no list describes Alt+S: {sorted(list_keys)}")
        failures += calculation_failures(window)
        failures += solver_failures(program.pid)
        for failure in failures:
            print(failure, file=sys.stderr)
        return 1 if failures else 0
    finally:
        program.terminate()
        program.wait(timeout=10)
        bus.terminate()
        bus.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
