/*
 * Turns an assembled model into the bytes of a binary glTF file. A builder gathers the whole
 * document around one binary buffer: raw data is appended as a view, an accessor describes the
 * view, and meshes, skins and animations keep the accessor's index. WriteGlb drives the order:
 * meshes and materials first, then the root node, the node with the mesh, colliders and empty
 * chains, then joints and clips, and last the serialising. Extras of the root are collected in a
 * separate object and stored on the node once the mesh step has had its chance to add to them.
 */
#include "tools/bake/kit/gltf_writer.h"

#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

#include <tiny_gltf.h>

#include "engine/render/model_format.h"

namespace bake {

namespace fmt = engine::model_format;

namespace {

constexpr int kArrayBuffer = 34962;         // GL_ARRAY_BUFFER
constexpr int kElementArrayBuffer = 34963;  // GL_ELEMENT_ARRAY_BUFFER

// The methods that return an int append to a list in model_ and hand back the index of the new
// entry, which is how glTF objects refer to each other. Indices survive the growth of the lists,
// while references into them may not.
class GlbBuilder {
 public:
  GlbBuilder() {
    model_.asset.version = "2.0";
    model_.asset.generator = "zelmorix-bake";
    // View writes to buffer 0 without checking, so it has to exist from the start.
    model_.buffers.emplace_back();
  }

  // Appends raw bytes to the one buffer, 4-byte aligned; returns the buffer view.
  int View(const void* data, size_t bytes, int target) {
    // Padding goes in before the offset is read: a buffer of 6 bytes grows to 8 and the view
    // starts at 8. Four bytes are enough for floats, 32-bit indices and 16-bit joints, as glTF
    // wants offsets to be multiples of the component size.
    auto& buffer = model_.buffers[0].data;
    while (buffer.size() % 4) buffer.push_back(0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    // Zero is passed for data that is neither vertices nor indices: images, inverse bind matrices
    // and animation keys.
    view.target = target;
    const auto* p = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), p, p + bytes);
    model_.bufferViews.push_back(view);
    return static_cast<int>(model_.bufferViews.size()) - 1;
  }

  // T must be tightly packed and match component and type, because the view gets no stride. Empty
  // min and max are left out of the accessor; glTF demands them for positions and for animation
  // times, so those callers pass them.
  template <typename T>
  int Accessor(const std::vector<T>& values, int component, int type, int target, bool normalized = false,
               std::vector<double> min = {}, std::vector<double> max = {}) {
    tinygltf::Accessor a;
    a.bufferView = View(values.data(), values.size() * sizeof(T), target);
    a.componentType = component;
    a.type = type;
    // Counts elements, not bytes: 24 vec3 take 288 bytes, and 288 / (4 * 3) gives 24.
    a.count = values.size() * sizeof(T) / ComponentsBytes(component, type);
    a.normalized = normalized;
    a.minValues = std::move(min);
    a.maxValues = std::move(max);
    model_.accessors.push_back(a);
    return static_cast<int>(model_.accessors.size()) - 1;
  }

  // One glTF mesh with a primitive per material in use; each primitive keeps only its own vertices.
  int MultiMesh(const bake::Mesh& m, const std::vector<int>& materials, int textured_material, bool skinned) {
    tinygltf::Mesh mesh;
    for (size_t k = 0; k < materials.size(); k++) {
      bake::Mesh part;
      // Maps a vertex of the whole mesh to its place in this part, UINT32_MAX meaning not copied
      // yet. Triangles 5,9,7 and 9,7,12 become 0,1,2 and 1,2,3. A vertex used under two materials
      // is copied into both parts.
      std::vector<uint32_t> remap(m.vertices.size(), UINT32_MAX);
      for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        // The first corner decides for the whole triangle, so the three corners should agree, and
        // the value has to be below materials.size() for the triangle to land in a primitive.
        if (m.vertices[m.indices[t]].material != k) continue;
        for (int j = 0; j < 3; j++) {
          const uint32_t i = m.indices[t + j];
          if (remap[i] == UINT32_MAX) {
            remap[i] = static_cast<uint32_t>(part.vertices.size());
            part.vertices.push_back(m.vertices[i]);
          }
          part.indices.push_back(remap[i]);
        }
      }
      // A material without triangles in this level gets no primitive, so a primitive's position in
      // the mesh need not equal k.
      if (part.Empty()) continue;
      mesh.primitives.push_back(Primitive(part, materials[k], skinned, int(k) == textured_material));
    }
    model_.meshes.push_back(mesh);
    return static_cast<int>(model_.meshes.size()) - 1;
  }

  int Mesh(const bake::Mesh& m, int material, bool skinned, bool textured) {
    tinygltf::Mesh mesh;
    mesh.primitives.push_back(Primitive(m, material, skinned, textured));
    model_.meshes.push_back(mesh);
    return static_cast<int>(model_.meshes.size()) - 1;
  }

  // Splits the vertex structs into one array per attribute, each with an accessor and view of its
  // own. Both mesh builders go through here, so a new attribute needs adding only once.
  tinygltf::Primitive Primitive(const bake::Mesh& m, int material, bool skinned, bool textured) {
    std::vector<vec3> positions, normals;
    std::vector<vec4> albedo, shade, outline, weights;
    std::vector<vec2> uvs;
    std::vector<glm::u16vec4> joints;
    Bounds box;
    for (const auto& v : m.vertices) {
      positions.push_back(v.position);
      box.Add(v.position);
      normals.push_back(v.normal);
      albedo.emplace_back(v.albedo, 1);
      shade.emplace_back(v.shade, 1);
      // The width rides in the fourth component: direction (0, 1, 0) at half width becomes (0, 1,
      // 0, 0.5).
      outline.emplace_back(v.outline, v.outline_width);
      uvs.push_back(v.uv);
      joints.push_back(v.joints);
      weights.push_back(v.weights);
    }
    tinygltf::Primitive p;
    p.mode = TINYGLTF_MODE_TRIANGLES;
    p.material = material;
    const int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
    p.attributes["POSITION"] = Accessor(positions, kFloat, TINYGLTF_TYPE_VEC3, kArrayBuffer, false,
                                        {box.lo.x, box.lo.y, box.lo.z}, {box.hi.x, box.hi.y, box.hi.z});
    p.attributes["NORMAL"] = Accessor(normals, kFloat, TINYGLTF_TYPE_VEC3, kArrayBuffer);
    p.attributes[fmt::kAlbedo] = Accessor(albedo, kFloat, TINYGLTF_TYPE_VEC4, kArrayBuffer);
    p.attributes[fmt::kShade] = Accessor(shade, kFloat, TINYGLTF_TYPE_VEC4, kArrayBuffer);
    p.attributes[fmt::kOutline] = Accessor(outline, kFloat, TINYGLTF_TYPE_VEC4, kArrayBuffer);
    if (textured) p.attributes["TEXCOORD_0"] = Accessor(uvs, kFloat, TINYGLTF_TYPE_VEC2, kArrayBuffer);
    // The joint numbers index the skin's joint list, which AddSkin fills in skeleton order. Four
    // 16-bit values make 8 bytes, matching the unsigned short VEC4 declared here.
    if (skinned) {
      p.attributes["JOINTS_0"] =
          Accessor(joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, kArrayBuffer);
      p.attributes["WEIGHTS_0"] = Accessor(weights, kFloat, TINYGLTF_TYPE_VEC4, kArrayBuffer);
    }
    p.indices =
        Accessor(m.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, kElementArrayBuffer);
    return p;
  }

  int Material(const std::string& name, const std::optional<Bytes>& png, float opacity = 1) {
    tinygltf::Material mat;
    mat.name = name;
    // The alpha mode is set together with the factor, since glTF ignores alpha in its default
    // opaque mode. An opacity of 0.4 gives the factor (1, 1, 1, 0.4).
    if (opacity < 1) {
      mat.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, opacity};
      mat.alphaMode = "BLEND";
    }
    // A missing metallic factor means 1, fully metallic, in glTF, so it is set to 0 outright.
    mat.pbrMetallicRoughness.metallicFactor = 0;
    mat.pbrMetallicRoughness.roughnessFactor = 1;
    if (png) {
      tinygltf::Image image;
      image.mimeType = "image/png";
      // The picture lives in the binary buffer instead of a separate file, which is why its MIME
      // type must be given.
      image.bufferView = View(png->data(), png->size(), 0);
      model_.images.push_back(image);
      tinygltf::Sampler sampler;
      sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
      sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_NEAREST;
      // With repeat, linear filtering near an edge, such as at kNoDecal, would mix in texels from
      // the opposite side.
      sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
      model_.samplers.push_back(sampler);
      tinygltf::Texture texture;
      texture.source = static_cast<int>(model_.images.size()) - 1;
      texture.sampler = static_cast<int>(model_.samplers.size()) - 1;
      model_.textures.push_back(texture);
      mat.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(model_.textures.size()) - 1;
    }
    model_.materials.push_back(mat);
    return static_cast<int>(model_.materials.size()) - 1;
  }

  int Node(tinygltf::Node node) {
    model_.nodes.push_back(std::move(node));
    return static_cast<int>(model_.nodes.size()) - 1;
  }
  // The reference holds only until the next call of Node, which may move the list. Callers add the
  // child first and then look the parent up again.
  tinygltf::Node& NodeAt(int i) { return model_.nodes[i]; }
  tinygltf::Model& Model() { return model_; }

 private:
  // Size of one element: a float VEC3 is 4 * 3 = 12 bytes, an unsigned short VEC4 is 2 * 4 = 8.
  static size_t ComponentsBytes(int component, int type) {
    return static_cast<size_t>(tinygltf::GetComponentSizeInBytes(component)) *
           tinygltf::GetNumComponentsInType(type);
  }
  tinygltf::Model model_;
};

tinygltf::Value Vector(std::initializer_list<double> values) {
  tinygltf::Value::Array a;
  for (double v : values) a.emplace_back(v);
  return tinygltf::Value(a);
}

tinygltf::Value ColliderValue(const BoxCollider& c) {
  tinygltf::Value::Object o;
  o["type"] = tinygltf::Value(std::string("box"));
  o["center"] = Vector({c.centre.x, c.centre.y, c.centre.z});
  o["size"] = Vector({c.size.x, c.size.y, c.size.z});
  return tinygltf::Value(o);
}

// Joint nodes, children of the root, and the skin over them.
int AddSkin(GlbBuilder& b, const Skeleton& skeleton, int root, std::vector<int>& joint_nodes) {
  // joint_nodes must come in empty, since it is indexed by joint number here and later in AddClip.
  for (int j = 0; j < skeleton.Size(); j++) {
    tinygltf::Node n;
    n.name = skeleton[j].id;
    const vec3 t = skeleton.RestTranslation(j);
    n.translation = {t.x, t.y, t.z};
    joint_nodes.push_back(b.Node(n));
    // Reads the parent's node from the list being filled, so the skeleton has to hold parents
    // before their children. A negative parent hangs the joint on the root.
    const int parent = skeleton[j].parent < 0 ? root : joint_nodes[skeleton[j].parent];
    b.NodeAt(parent).children.push_back(joint_nodes.back());
  }
  std::vector<mat4> inverse_bind;
  // One matrix per joint in the order of skin.joints, because glTF pairs the two by position.
  for (int j = 0; j < skeleton.Size(); j++) inverse_bind.push_back(skeleton.InverseBind(j));
  tinygltf::Skin skin;
  skin.name = "skin";
  skin.joints = joint_nodes;
  // Needs a skeleton of at least one joint.
  skin.skeleton = joint_nodes[0];
  skin.inverseBindMatrices = b.Accessor(inverse_bind, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
  b.Model().skins.push_back(skin);
  return static_cast<int>(b.Model().skins.size()) - 1;
}

void AddClip(GlbBuilder& b, const Clip& clip, const std::vector<int>& joint_nodes, const Skeleton& skeleton) {
  tinygltf::Animation anim;
  anim.name = clip.name;
  tinygltf::Value::Object extras;
  // glTF animations have no notion of looping, so the flag travels in the extras.
  extras["loop"] = tinygltf::Value(clip.loop);
  anim.extras = tinygltf::Value(extras);
  for (const ClipTrack& track : clip.tracks) {
    const int joint = skeleton.Find(track.joint);
    // An unknown joint stops the bake here, whereas PosedSkin passes over such a track.
    if (joint < 0) throw std::runtime_error("clip " + clip.name + " names no joint " + track.joint);
    // A track needs at least one key, and its times must ascend for the first and last to be the
    // accessor's minimum and maximum.
    const float t0 = track.times.front(), t1 = track.times.back();
    // One time accessor serves both the rotation and the translation, so each list must hold as
    // many entries as there are times.
    const int times =
        b.Accessor(track.times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0, false, {t0}, {t1});
    // Each output gets its own sampler and a channel that ties it to the joint's node.
    auto add = [&](int output, const char* path) {
      tinygltf::AnimationSampler s;
      s.input = times;
      s.output = output;
      s.interpolation = "LINEAR";
      anim.samplers.push_back(s);
      tinygltf::AnimationChannel c;
      c.sampler = static_cast<int>(anim.samplers.size()) - 1;
      c.target_node = joint_nodes[joint];
      c.target_path = path;
      anim.channels.push_back(c);
    };
    std::vector<vec4> rotations;
    for (const quat& q : track.rotations) rotations.emplace_back(q.x, q.y, q.z, q.w);  // glTF order xyzw
    add(b.Accessor(rotations, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 0), "rotation");
    // In glTF an animated translation replaces the node's own, so these keys are full offsets from
    // the parent joint, not differences from the rest pose.
    if (!track.translations.empty())
      add(b.Accessor(track.translations, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 0),
          "translation");
  }
  b.Model().animations.push_back(anim);
}

// Empty nodes by path; a name already present under the same parent is reused (only the last node
// of a chain carries a pose, so a reused one rests at its parent).
void AddChains(GlbBuilder& b, const std::vector<NodeChain>& chains, int root) {
  struct Pose {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
  };
  std::map<int, Pose> at{{root, {}}};  // node -> its pose in the root's space
  for (const NodeChain& chain : chains) {
    int parent = root;
    for (size_t k = 0; k < chain.names.size(); k++) {
      int found = -1;
      // Of several children with the same name, the latest one is taken.
      for (int child : b.NodeAt(parent).children)
        if (b.NodeAt(child).name == chain.names[k]) found = child;
      const bool last = k + 1 == chain.names.size();
      // The last name gets a new node even if one exists, as it carries a pose. A chain that poses
      // "Spine" therefore has to precede one for "Spine/Spine1"; the other way round, Spine1 would
      // hang from an unposed Spine and a second Spine would appear beside it.
      if (found < 0 || last) {
        tinygltf::Node n;
        n.name = chain.names[k];
        // A node made elsewhere, such as the mesh node or a collider, gets the default pose here,
        // which fits because those are written without a transform.
        const Pose up = at[parent];
        if (last) {
          // A turned parent (a node that a worn piece hangs from) turns what lies under it.
          const quat undo = glm::inverse(up.rotation);
          const vec3 local = undo * (chain.position - up.position);
          const quat turn = undo * chain.rotation;
          n.translation = {local.x, local.y, local.z};
          n.rotation = {turn.x, turn.y, turn.z, turn.w};
          if (chain.scale != 1) n.scale = {chain.scale, chain.scale, chain.scale};
        }
        found = b.Node(n);
        b.NodeAt(parent).children.push_back(found);
        // A node on the way has no transform, so its pose in the root's space is that of its
        // parent.
        at[found] = last ? Pose{chain.position, chain.rotation} : up;
      }
      parent = found;
    }
  }
}

// The model's meshes, one a level of detail, over its one material or its named ones.
std::vector<int> AddLodMeshes(GlbBuilder& b, const Model& model) {
  const bool skinned = model.skeleton.has_value();
  const bool textured = model.texture_png.has_value();
  std::vector<int> lod_meshes;
  if (model.material_names.empty()) {
    const int material = b.Material(model.material, model.texture_png);
    // Empty levels are skipped, so an entry's position need not be its LOD number, and the list
    // stays empty for a model without triangles.
    for (const auto& lod : model.lods)
      if (!lod.Empty()) lod_meshes.push_back(b.Mesh(lod, material, skinned, textured));
    return lod_meshes;
  }
  std::vector<int> materials;
  for (size_t k = 0; k < model.material_names.size(); k++) {
    const float opacity = k < model.material_opacity.size() ? model.material_opacity[k] : 1;
    materials.push_back(
        b.Material(model.material_names[k],
                   int(k) == model.textured_material ? model.texture_png : std::optional<Bytes>(), opacity));
  }
  // Without a texture -1 is passed, which matches no material, so no primitive gets texture
  // coordinates.
  for (const auto& lod : model.lods)
    if (!lod.Empty())
      lod_meshes.push_back(b.MultiMesh(lod, materials, textured ? model.textured_material : -1, skinned));
  return lod_meshes;
}

tinygltf::Value::Object RootExtras(const Model& model) {
  tinygltf::Value::Object extras;
  if (model.is_static) extras[fmt::kExtrasStatic] = tinygltf::Value(true);
  if (model.chunk) extras[fmt::kExtrasChunk] = Vector({double(model.chunk->x), double(model.chunk->y)});
  if (!model.colliders.empty()) extras[fmt::kExtrasCollider] = ColliderValue(model.colliders[0]);
  return extras;
}

// The finer levels of detail, the distances they switch at, and whether the mesh is outlined.
tinygltf::Value::Object MeshExtras(const Model& model, const std::vector<int>& lod_meshes) {
  tinygltf::Value::Object extras;
  // The node itself refers to the first mesh, so only the others are listed: meshes 0, 1, 2 give
  // the list 1, 2.
  if (lod_meshes.size() > 1) {
    tinygltf::Value::Array lods;
    for (size_t k = 1; k < lod_meshes.size(); k++) lods.emplace_back(lod_meshes[k]);
    extras[fmt::kExtrasLods] = tinygltf::Value(lods);
  }
  if (model.lod_distances)
    extras[fmt::kExtrasLodDistances] = Vector({model.lod_distances->x, model.lod_distances->y});
  if (!model.outline) extras[fmt::kExtrasNoOutline] = tinygltf::Value(true);
  return extras;
}

// The mesh sits on the root for plain models and on a child beside the joints for skinned ones.
// Returns the node that holds it.
int AddMeshNode(GlbBuilder& b, const Model& model, const std::vector<int>& lod_meshes, int root_index,
                tinygltf::Value::Object& root_extras) {
  int mesh_node = root_index;
  if (model.skeleton && !lod_meshes.empty()) {
    tinygltf::Node body;
    body.name = "body";
    mesh_node = b.Node(body);
    b.NodeAt(root_index).children.push_back(mesh_node);
  }
  // Without meshes there is nothing to attach, and the root stands in as the mesh node.
  if (lod_meshes.empty()) return mesh_node;
  b.NodeAt(mesh_node).mesh = lod_meshes[0];
  tinygltf::Value::Object mesh_extras = MeshExtras(model, lod_meshes);
  if (mesh_node == root_index) {
    // Merged into the caller's object rather than the node, since WriteGlb stores that object on
    // the root afterwards and would overwrite anything put there now.
    for (auto& [k, v] : mesh_extras) root_extras[k] = v;
  } else if (!mesh_extras.empty()) {
    b.NodeAt(mesh_node).extras = tinygltf::Value(mesh_extras);
  }
  return mesh_node;
}

// Every collider after the first (which the root carries) on a child node of its own.
void AddExtraColliders(GlbBuilder& b, const Model& model, int root_index) {
  // With three colliders the root holds number 0 and the children are "collider.1" and
  // "collider.2".
  for (size_t k = 1; k < model.colliders.size(); k++) {
    tinygltf::Node c;
    c.name = "collider." + std::to_string(k);
    tinygltf::Value::Object extras;
    extras[fmt::kExtrasCollider] = ColliderValue(model.colliders[k]);
    c.extras = tinygltf::Value(extras);
    const int node = b.Node(c);
    b.NodeAt(root_index).children.push_back(node);
  }
}

Bytes Serialise(GlbBuilder& b, int root_index, const std::string& name) {
  tinygltf::Scene scene;
  scene.name = name;
  // Only the root is listed; the other nodes are reached through its children.
  scene.nodes = {root_index};
  b.Model().scenes.push_back(scene);
  b.Model().defaultScene = 0;
  // A model of colliders alone (a chunk whose scenery is all in rooms) has no bytes: a file with an
  // empty binary chunk is one no reader takes, so it gets none.
  auto& buffers = b.Model().buffers;
  if (buffers.size() == 1 && buffers[0].data.empty()) buffers.clear();

  std::ostringstream out;
  tinygltf::TinyGLTF writer;
  // The two flags ask for no pretty printing and for the binary container.
  if (!writer.WriteGltfSceneToStream(&b.Model(), out, false, true))
    throw std::runtime_error("cannot write the glTF of " + name);
  const std::string s = out.str();
  return Bytes(s.begin(), s.end());
}

}  // namespace

Bytes WriteGlb(const Model& model, const std::string& name) {
  GlbBuilder b;
  const std::vector<int> lod_meshes = AddLodMeshes(b, model);

  tinygltf::Node root;
  root.name = name;
  tinygltf::Value::Object root_extras = RootExtras(model);
  const int root_index = b.Node(root);
  const int mesh_node = AddMeshNode(b, model, lod_meshes, root_index, root_extras);
  // Has to follow AddMeshNode, which may add the mesh's extras to this object.
  if (!root_extras.empty()) b.NodeAt(root_index).extras = tinygltf::Value(root_extras);
  AddExtraColliders(b, model, root_index);
  // Runs before the joints exist, so a chain that shares a joint's name gets a node of its own
  // instead of attaching to the joint.
  AddChains(b, model.chains, root_index);

  if (model.skeleton) {
    std::vector<int> joint_nodes;
    const int skin = AddSkin(b, *model.skeleton, root_index, joint_nodes);
    // Without meshes the joints, skin and clips are still written, but no node uses the skin.
    if (!lod_meshes.empty()) b.NodeAt(mesh_node).skin = skin;
    for (const Clip& clip : model.clips) AddClip(b, clip, joint_nodes, *model.skeleton);
  }
  return Serialise(b, root_index, name);
}

}  // namespace bake
