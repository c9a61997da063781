"""The fighter rig: bones, primitive meshes, the ragdoll and the fighter kinds' looks."""

# Bone name -> (parent, local position at rest). Arms hang down, legs stand straight; the
# fighter faces +z, its right side is +x (toward the camera).
BONES = [
    ("Hips", None, (0, 1.0, 0)),
    ("Spine", "Hips", (0, 0.14, 0)),
    ("Chest", "Spine", (0, 0.22, 0)),
    ("Head", "Chest", (0, 0.3, 0)),
    ("UpperArmL", "Chest", (-0.24, 0.2, 0)),
    ("LowerArmL", "UpperArmL", (0, -0.3, 0)),
    ("HandL", "LowerArmL", (0, -0.27, 0)),
    ("UpperArmR", "Chest", (0.24, 0.2, 0)),
    ("LowerArmR", "UpperArmR", (0, -0.3, 0)),
    ("HandR", "LowerArmR", (0, -0.27, 0)),
    ("UpperLegL", "Hips", (-0.11, -0.06, 0)),
    ("LowerLegL", "UpperLegL", (0, -0.45, 0)),
    ("FootL", "LowerLegL", (0, -0.44, 0)),
    ("UpperLegR", "Hips", (0.11, -0.06, 0)),
    ("LowerLegR", "UpperLegR", (0, -0.45, 0)),
    ("FootR", "LowerLegR", (0, -0.44, 0)),
]

# Bone -> (primitive, mesh offset, mesh scale, colour slot). The mesh hangs from the bone's pivot.
SHAPES = {
    "Hips": ("Box", (0, 0.02, 0), (0.34, 0.2, 0.22), "pants"),
    "Spine": ("Box", (0, 0.11, 0), (0.32, 0.22, 0.2), "shirt"),
    "Chest": ("Box", (0, 0.13, 0), (0.46, 0.28, 0.26), "shirt"),
    "Head": ("Sphere", (0, 0.13, 0.01), (0.27, 0.3, 0.27), "skin"),
    "UpperArmL": ("Capsule", (0, -0.15, 0), (0.13, 0.17, 0.13), "skin"),
    "LowerArmL": ("Capsule", (0, -0.13, 0), (0.11, 0.15, 0.11), "skin"),
    "HandL": ("Sphere", (0, -0.06, 0), (0.17, 0.17, 0.17), "gloves"),
    "UpperArmR": ("Capsule", (0, -0.15, 0), (0.13, 0.17, 0.13), "skin"),
    "LowerArmR": ("Capsule", (0, -0.13, 0), (0.11, 0.15, 0.11), "skin"),
    "HandR": ("Sphere", (0, -0.06, 0), (0.17, 0.17, 0.17), "gloves"),
    "UpperLegL": ("Capsule", (0, -0.22, 0), (0.17, 0.24, 0.17), "pants"),
    "LowerLegL": ("Capsule", (0, -0.21, 0), (0.14, 0.23, 0.14), "pants"),
    "FootL": ("Box", (0, -0.03, 0.06), (0.13, 0.08, 0.26), "shoes"),
    "UpperLegR": ("Capsule", (0, -0.22, 0), (0.17, 0.24, 0.17), "pants"),
    "LowerLegR": ("Capsule", (0, -0.21, 0), (0.14, 0.23, 0.14), "pants"),
    "FootR": ("Box", (0, -0.03, 0.06), (0.13, 0.08, 0.26), "shoes"),
}

# The ragdoll mirrors the rig, but fewer of its bones carry bodies: hands ride on the forearms,
# feet on the shins and the spine on the hips. Body -> (parent body, collider, joint, mass).
RAGDOLL = [
    ("Hips", None, ("Box", (0.34, 0.36, 0.22), (0, 0.1, 0)), None, 12),
    ("Chest", "Hips", ("Box", (0.46, 0.32, 0.26), (0, 0.13, 0)), ("ConeTwist", 30, 20), 10),
    ("Head", "Chest", ("Sphere", 0.15, (0, 0.13, 0)), ("ConeTwist", 40, 30), 4),
    ("UpperArmL", "Chest", ("Capsule", 0.07, 0.32), ("ConeTwist", 70, 30), 2),
    ("LowerArmL", "UpperArmL", ("Capsule", 0.07, 0.4), ("Hinge", -120, 0), 1.5),
    ("UpperArmR", "Chest", ("Capsule", 0.07, 0.32), ("ConeTwist", 70, 30), 2),
    ("LowerArmR", "UpperArmR", ("Capsule", 0.07, 0.4), ("Hinge", -120, 0), 1.5),
    ("UpperLegL", "Hips", ("Capsule", 0.09, 0.46), ("ConeTwist", 50, 20), 5),
    ("LowerLegL", "UpperLegL", ("Capsule", 0.08, 0.5), ("Hinge", 0, 120), 3),
    ("UpperLegR", "Hips", ("Capsule", 0.09, 0.46), ("ConeTwist", 50, 20), 5),
    ("LowerLegR", "UpperLegR", ("Capsule", 0.08, 0.5), ("Hinge", 0, 120), 3),
]

# Fighter kinds: colours (rgb 0..1) and proportions (overall scale, limb thickness, head size).
KINDS = {
    "Player": {
        "colors": {"skin": "#f2c29b", "shirt": "#2f7de1", "pants": "#1f2c4f", "gloves": "#f5d132", "shoes": "#ffffff"},
        "scale": 1.0, "bulk": 1.0, "head": 1.0,
    },
    "Thug": {  # the basic enemy
        "colors": {"skin": "#d8a47f", "shirt": "#c8402f", "pants": "#3b3b3b", "gloves": "#7a1f16", "shoes": "#2a2a2a"},
        "scale": 1.0, "bulk": 1.05, "head": 1.0,
    },
    "Runner": {  # the fast one: slim and small
        "colors": {"skin": "#c98e63", "shirt": "#3fbf6a", "pants": "#1e5a33", "gloves": "#e8f7ec", "shoes": "#113d22"},
        "scale": 0.9, "bulk": 0.8, "head": 0.95,
    },
    "Brute": {  # the heavy one: broad and tall
        "colors": {"skin": "#b07a58", "shirt": "#7a4bc2", "pants": "#2d1b47", "gloves": "#c9a7ff", "shoes": "#1b1030"},
        "scale": 1.2, "bulk": 1.45, "head": 0.9,
    },
    "Boss": {  # the warden: ivory, maroon and gold, the biggest of all; its belt, plates and mask in boss.py
        "colors": {"skin": "#8a5a3c", "shirt": "#ece6d6", "pants": "#7a1620", "gloves": "#f2b824", "shoes": "#f2b824"},
        "scale": 1.5, "bulk": 1.7, "head": 0.95,
    },
}


def scaled(v, s):
    return [round(x * s, 4) for x in v]


def shape_scale(bone, kind):
    shape, _, size, _ = SHAPES[bone]
    k = KINDS[kind]
    sx, sy, sz = size
    if bone == "Head":
        f = k["head"]
        return [sx * f, sy * f, sz * f]
    if shape == "Capsule" or bone in ("Chest", "Spine", "Hips"):
        return [round(sx * k["bulk"], 4), sy, round(sz * k["bulk"], 4)]
    return [sx, sy, sz]


def material_name(kind, slot):
    return f"{kind}{slot.capitalize()}"


def materials():
    out = {}
    for kind, k in KINDS.items():
        for slot, color in k["colors"].items():
            out[material_name(kind, slot)] = {"type": "Material", "_color": color + "ff", "_shader": "Ramp"}
    return out


def bone_children(parent):
    return [b for b in BONES if b[1] == parent]


def bone_object(bone, kind):
    name, _, pos = bone
    shape, offset, _, slot = SHAPES[name]
    mesh = {
        "name": name + "Mesh",
        "position": offset,
        "scale": shape_scale(name, kind),
        "components": [{"type": "MeshRenderer", "_mesh": shape, "_material": material_name(kind, slot)}],
    }
    children = [mesh] + [bone_object(b, kind) for b in bone_children(name)]
    return {"name": name, "position": list(pos), "children": children}


BODIES = {e[0]: e for e in RAGDOLL}


def body_ancestor(name):
    """The nearest ancestor bone that carries a ragdoll body."""
    parent = next(b[1] for b in BONES if b[0] == name)
    while parent and parent not in BODIES:
        parent = next(b[1] for b in BONES if b[0] == parent)
    return parent


def ragdoll_path(root, name):
    chain, cur = [], name
    while cur:
        chain.append("R_" + cur)
        cur = next(b[1] for b in BONES if b[0] == cur)
    return f"{root}/Ragdoll/Bones/" + "/".join(reversed(chain))


def ragdoll_components(root, name, kind):
    if name not in BODIES:
        return []
    _, _, collider, joint, mass = BODIES[name]
    k = KINDS[kind]
    comps = [{"type": "Rigidbody", "_mass": round(mass * k["bulk"], 3), "_drag": 0.1, "_angularDrag": 0.5}]
    if collider[0] == "Box":
        size = [collider[1][0] * k["bulk"], collider[1][1], collider[1][2] * k["bulk"]]
        comps.append({"type": "BoxCollider", "_size": scaled(size, 1), "_center": list(collider[2])})
    elif collider[0] == "Sphere":
        comps.append({"type": "SphereCollider", "_radius": collider[1] * k["head"], "_center": list(collider[2])})
    else:
        radius, height = collider[1] * k["bulk"], collider[2]
        comps.append({"type": "CapsuleCollider", "_radius": round(radius, 4), "_height": height,
                      "_center": [0, round(-height / 2 + radius * 0.5, 4), 0]})
    if joint:
        connected = ragdoll_path(root, body_ancestor(name))
        if joint[0] == "Hinge":
            comps.append({"type": "HingeJoint", "_connectedBody": connected, "_axis": [1, 0, 0],
                          "_useLimits": True, "_lowerLimit": joint[1], "_upperLimit": joint[2]})
        else:
            comps.append({"type": "ConeTwistJoint", "_connectedBody": connected, "_axis": [0, 1, 0],
                          "_swingAxis": [1, 0, 0], "_swingSpan1": joint[1], "_swingSpan2": joint[1],
                          "_twistSpan": joint[2]})
    return comps


def ragdoll_bone(root, bone, kind):
    """The ragdoll mirrors the rig bone for bone, so the pose copies over local to local; the
    bones with a body fall, the others (spine, hands, feet) ride on their parent."""
    name, _, pos = bone
    shape, offset, _, slot = SHAPES[name]
    mesh = {"name": f"R_{name}Mesh", "position": offset, "scale": shape_scale(name, kind),
            "components": [{"type": "MeshRenderer", "_mesh": shape, "_material": material_name(kind, slot)}]}
    children = [mesh] + [ragdoll_bone(root, b, kind) for b in bone_children(name)]
    return {"name": f"R_{name}", "layer": "Ragdoll", "position": list(pos),
            "components": ragdoll_components(root, name, kind), "children": children}


def rig(kind):
    return {"name": "Rig", "scale": [KINDS[kind]["scale"]] * 3, "children": [bone_object(BONES[0], kind)]}


def bone_path(root, name):
    chain = []
    cur = name
    while cur:
        chain.append(cur)
        cur = next(b[1] for b in BONES if b[0] == cur)
    return f"{root}/Rig/" + "/".join(reversed(chain))


def ragdoll(root, kind):
    """The ragdoll: its switch stays on (it outlives the hidden fighter, under the trash bin); its
    bones wait switched off until the fighter dies."""
    bones = {"name": "Bones", "layer": "Ragdoll", "active": False, "scale": [KINDS[kind]["scale"]] * 3,
             "children": [ragdoll_bone(root, BONES[0], kind)]}
    return {"name": "Ragdoll", "layer": "Ragdoll", "components": [ragdoll_switch(root)], "children": [bones]}


def ragdoll_switch(root):
    return {
        "type": "RagdollAnimatedSwitch",
        "modelRoot": f"{root}/Rig",
        "physicsRoot": f"{root}/Ragdoll/Bones",
        "bodies": [ragdoll_path(root, e[0]) for e in RAGDOLL],
        "modelToRagdollSkeleton": [{"Source": bone_path(root, b[0]), "Target": ragdoll_path(root, b[0])}
                                   for b in BONES],
    }
