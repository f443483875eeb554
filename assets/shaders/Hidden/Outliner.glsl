// A soft outline around a group of graphics. The mask holds their whole silhouette in red, the part
// of it that nothing hides in green and, from pass 3 on, a silhouette that stays sharp in blue.

uniform sampler2D _CameraDepthTexture;
uniform vec4 _TargetSize;
uniform float _Cutoff;
uniform float _DoClip;
uniform vec4 _BlurDirection;  // texels between samples
uniform vec4 _OutlineColor;
uniform float _OutlineInFrontOpacity;

bool isCutOut() {
  return _DoClip > 0.5 && texture(_MainTex, uv).a * edge.x + edge.y < _Cutoff;
}

float rankOf(vec4 color) { return dot(round(color.rgb * 255.0), vec3(1.0, 256.0, 65536.0)); }

bool isHidden() {
  vec2 size = vec2(textureSize(_CameraDepthTexture, 0));
  ivec2 texel = ivec2(gl_FragCoord.xy / _TargetSize.xy * size);
  return rankOf(texelFetch(_CameraDepthTexture, texel, 0)) > rankOf(tint);
}

vec4 blurred() {
  const float weights[5] = float[](0.2042, 0.1802, 0.1238, 0.0663, 0.0276);
  vec2 stride = _BlurDirection.xy / vec2(textureSize(_MainTex, 0));
  vec2 sum = vec2(0.0);
  for (int i = -4; i <= 4; ++i) {
    sum += texture(_MainTex, uv + stride * float(i)).rg * weights[abs(i)];
  }
  return vec4(sum, texture(_MainTex, uv).b, 0.0);
}

vec4 outline() {
  vec4 mask = texture(_MainTex, uv);
  float strength = min(mask.r * 4.0, 1.0) * (1.0 - mask.b);
  float inSight = min(mask.g / max(mask.r, 0.001), 1.0);
  float alpha = _OutlineColor.a * strength * mix(_OutlineInFrontOpacity, 1.0, inSight);
  return vec4(_OutlineColor.rgb * alpha, alpha);
}

void main() {
#if PASS == 0
  if (isCutOut() || isHidden()) discard;
  pixel = vec4(0.0, 1.0, 0.0, 0.0);
#elif PASS == 1
  if (isCutOut()) discard;
  pixel = vec4(1.0, 0.0, 0.0, 0.0);
#elif PASS == 2
  pixel = blurred();
#elif PASS == 3
  pixel = vec4(texture(_MainTex, uv).rgr, 0.0);
#elif PASS == 4
  pixel = outline();
#endif
}
