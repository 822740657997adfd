#pragma once

/// A piece of furniture, as the tile editor sees it: something to pick and to hand on.
class IHomeObject {
public:
    virtual ~IHomeObject() = default;
};

/// What places furniture for the tile editor.
class IHomeObjectSpawner {
public:
    virtual ~IHomeObjectSpawner() = default;

    /// Forgets the selected piece.
    virtual void DisableSelectObject() = 0;
};
