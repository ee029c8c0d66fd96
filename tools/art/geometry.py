"""Rect: a rectangle of whole pixels."""

from typing import NamedTuple


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre_x(self):
        return self.x + self.width // 2

    @property
    def centre_y(self):
        return self.y + self.height // 2

    def at(self, x, y, width, height):
        """A rectangle placed from this one's top left corner."""
        return Rect(self.x + x, self.y + y, width, height)

    def moved(self, dx, dy):
        return self.at(dx, dy, self.width, self.height)

    def inset(self, dx, dy):
        return self.at(dx, dy, self.width - 2 * dx, self.height - 2 * dy)
